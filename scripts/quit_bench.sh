#!/usr/bin/env bash
# Quitting the game during a cold start (empty caches: atlases rasterise, the SoundFont loads,
# the menu song renders) and soon after: SIGTERM is sent at several moments after launch, and the
# time from the request to the process having exited is printed, with how many of the runs ended
# with status 0 (before the first frame is shown the game ends at once; after it, it saves and
# closes as when its window is closed). Under one virtual display; figures only.
# The smallest SDL program with the same window (bench/window), asked to quit as it idles, is
# timed beside it: what closing a window and ending a process costs on this machine at all.
#   quit_bench.sh GAME QUIT_TIMER YARDSTICK
set -euo pipefail
game=$1
timer=$2
yardstick=$3
runs=${RUNS:-3}
source "$(dirname "$0")/virtual_display.sh" "quit figures" "$@"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "microseconds exit_status": quitting `delay` ms after launch, timed by quit_timer (the clock
# is read beside the signal and the wait, not in the shell).
quit_once() {
  local delay=$1
  rm -rf "$work/cache" "$work/data"
  XDG_CACHE_HOME="$work/cache" SDL_AUDIODRIVER=dummy "$timer" "$delay" "$game" --frames 100000 \
    --data-dir "$work/data"
}

line="  quit requested after:"
worst=0
for delay in 0 5 10 20 50 100 250 600; do
  times=() graceful=0
  for _ in $(seq "$runs"); do
    read -r us status < <(quit_once "$delay")
    times+=("$us")
    [ "$status" = 0 ] && graceful=$((graceful + 1))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
  [ "$median" -gt "$worst" ] && worst=$median
  line+=" $delay ms -> $(awk -v us="$median" 'BEGIN { printf "%.1f", us / 1000 }') ms ($graceful/$runs by the game);"
done
echo "$line"
yard=()
for _ in $(seq "$runs"); do
  read -r us _ < <(XDG_CACHE_HOME="$work/yardstick" "$timer" 600 "$yardstick" idle 30)
  yard+=("$us")
done
echo "  the yardstick program asked to quit 600 ms after its start: $(printf '%s\n' "${yard[@]}" | sort -n |
  sed -n "$(( (runs + 1) / 2 ))p" | awk '{ printf "%.1f", $1 / 1000 }') ms"
echo "  (median of $runs; software OpenGL under the virtual display: the first frames compile shaders)"
awk -v us="$worst" 'BEGIN { printf "GOAL quitting the game during and just after a cold start, request to process gone: worst median %.1f ms (goal <= 20 ms)\n", us / 1000 }'
