#!/usr/bin/env bash
# Starts the game in a window; without a display it explains how to run it headless instead.
set -euo pipefail
bin=$1; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
There is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game cannot open
its window. Run it headless instead, for example:

  $bin --headless --frames 600 --screenshot shot.png

or see every option with: $bin --help
MSG
  exit 0
fi
exec "$bin" "$@"
