#!/usr/bin/env bash
# Start-up of the game into its main menu: time from the program's start to the first drawn
# frame and to the menu song playing, with every cache cold (first start: atlases rasterised,
# music rendered) and warm (atlases and clips read from the user's cache folder). Windowless:
# the software renderer draws every frame, paced at the game's frame rate by real time.
set -euo pipefail
game=$1
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the game until the music plays (or 30 s), printing "frame_ms music_ms".
measure() {
  local cache=$1
  GIZMO_STARTUP_REPORT=1 XDG_CACHE_HOME="$cache" timeout 30 "$game" --headless --renderer sdl \
    --frames 40000 --data-dir "$work/data" 2>&1 >/dev/null | awk '
      /first frame drawn/ { frame = $(NF-1) }
      /music playing/     { print frame, $(NF-1); exit }'
}

median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }

cold_frame=() cold_music=() warm_frame=() warm_music=()
for _ in $(seq "$runs"); do
  rm -rf "$work/cold"
  read -r f m < <(measure "$work/cold")
  cold_frame+=("$f"); cold_music+=("$m")
done
measure "$work/warm" >/dev/null  # fill the warm cache
for _ in $(seq "$runs"); do
  read -r f m < <(measure "$work/warm")
  warm_frame+=("$f"); warm_music+=("$m")
done
echo "  cold caches: first frame $(printf '%s\n' "${cold_frame[@]}" | median) ms, menu music $(printf '%s\n' "${cold_music[@]}" | median) ms"
echo "  warm caches: first frame $(printf '%s\n' "${warm_frame[@]}" | median) ms, menu music $(printf '%s\n' "${warm_music[@]}" | median) ms"
echo "  (median of $runs starts each)"
