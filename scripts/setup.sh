#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with. Idempotent: when everything is
# present it only asks dpkg and returns. Uses sudo only when not already root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang
  libbox2d-dev
  libsdl2-dev libsdl2-ttf-dev
  librsvg2-dev libcairo2-dev
  libfluidsynth-dev fluid-soundfont-gm timgm6mb-soundfont
  fonts-comfortaa fonts-dejavu-core
  nlohmann-json3-dev
  libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev
  xvfb xauth
  desktop-file-utils appstream dpkg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
