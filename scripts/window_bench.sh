#!/usr/bin/env bash
# The game's window figures beside the smallest SDL program that opens the same window
# (bench/window), side by side under one virtual display: start-up to the first frame shown
# (warm and cold caches: a cold start empties the cache folder, the GL driver's shader cache in
# it included, for both programs alike) and the CPU the idle main menu takes (whole process, user + system)
# against the yardstick presenting a full-window picture at the same 30 frames a second.
# Prints figures and GOAL ratios; judges nothing.
#   window_bench.sh GAME YARDSTICK
set -euo pipefail
game=$1
yardstick=$2
runs=${RUNS:-5}
idle=${IDLE_SECONDS:-12}
source "$(dirname "$0")/virtual_display.sh" "window figures" "$@"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

main() {
  median() { sort -n | sed -n "$(( ($1 + 1) / 2 ))p"; }
  # ms to the first frame shown, from the start of main.
  game_first() {
    GIZMO_STARTUP_REPORT=1 XDG_CACHE_HOME="$1" timeout 60 "$game" --frames 3 --data-dir "$work/data" 2>&1 \
      >/dev/null | awk '/first frame drawn/ { print $(NF-1); exit }'
  }
  yard_first() {
    XDG_CACHE_HOME="$1" "$yardstick" once 2>&1 | awk '/first frame shown/ { print $(NF-1); exit }'
  }
  cpu() { /usr/bin/time -f "%U %S" -o "$work/cpu" "$@" >/dev/null 2>&1; awk '{ print $1 + $2 }' "$work/cpu"; }

  # Fill the warm cache: atlases at once, every clip once the audio worker is done (seconds).
  XDG_CACHE_HOME="$work/warm" timeout 60 "$game" --frames 300 --data-dir "$work/data" >/dev/null 2>&1
  yard_first "$work/yardstick-warm" >/dev/null
  local gw=() yw=() gc=() yc=()
  for _ in $(seq "$runs"); do
    gw+=("$(game_first "$work/warm")")
    yw+=("$(yard_first "$work/yardstick-warm")")
    rm -rf "$work/cold"
    gc+=("$(game_first "$work/cold")")
    rm -rf "$work/cold"
    yc+=("$(yard_first "$work/cold")")
  done
  local gwm ywm gcm ycm
  gwm=$(printf '%s\n' "${gw[@]}" | median "$runs")
  ywm=$(printf '%s\n' "${yw[@]}" | median "$runs")
  gcm=$(printf '%s\n' "${gc[@]}" | median "$runs")
  ycm=$(printf '%s\n' "${yc[@]}" | median "$runs")
  echo "  first frame shown (median of $runs): game warm $gwm ms, cold $gcm ms; yardstick warm $ywm ms, cold $ycm ms"
  awk -v g="$gcm" -v y="$ywm" 'BEGIN { printf "  (the game cold against the yardstick warm: %.2fx)\n", g / y }'
  awk -v g="$gwm" -v y="$ywm" 'BEGIN { printf "GOAL start-up to the menu, warm, vs the yardstick: %.2fx (goal <= 1.2x)\n", g / y }'
  awk -v g="$gcm" -v y="$ycm" 'BEGIN { printf "GOAL start-up to the menu, cold, vs the yardstick: %.2fx (goal <= 2x)\n", g / y }'

  local frames=$(( idle * 30 ))
  local gcpu ycpu
  gcpu=$(cpu env XDG_CACHE_HOME="$work/warm" "$game" --frames "$frames" --data-dir "$work/data")
  ycpu=$(cpu "$yardstick" idle "$idle")
  echo "  CPU over $idle s idle: game main menu $gcpu s, yardstick $ycpu s"
  awk -v g="$gcpu" -v y="$ycpu" 'BEGIN { printf "GOAL idle main menu CPU vs the yardstick: %.2fx (goal <= 1.5x)\n", g / y }'
}
main
