#!/usr/bin/env bash
# Runs every benchmark program and the whole-process start-up measurement. Figures only: no
# benchmark fails on a number. Lines starting GOAL are the performance goals, each a ratio
# (or a time) measured side by side in one run; they are repeated together at the end.
set -euo pipefail
build=${1:-build/default}

goals=$(mktemp)
trap 'rm -f "$goals"' EXIT
for program in "$build"/bench/*/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" | tee -a "$goals"
  echo
done

echo "== save points on a slow disk (every flush of the disk delayed 50 ms)"
if command -v strace >/dev/null && strace -qq -o /dev/null true 2>/dev/null; then
  strace -f -qq -o /dev/null -e trace=fsync,fdatasync -e inject=fsync,fdatasync:delay_exit=50000 \
    "$build/bench/save/bench_save" "" "a slow disk" | tee -a "$goals"
else
  echo "  (strace cannot trace here: slow-disk figures skipped)"
fi
echo

echo "== start-up"
bash "$(dirname "$0")/startup_bench.sh" "$build/app/gizmodrome"

echo
echo "== quitting the game during a cold start"
bash "$(dirname "$0")/quit_bench.sh" "$build/app/gizmodrome" "$build/bench/quit/quit_timer" \
  "$build/bench/window/window_yardstick" | tee -a "$goals"

echo
echo "== memory of the main menu with its sounds loaded"
bash "$(dirname "$0")/menu_memory_bench.sh" "$build/app/gizmodrome"

echo
echo "== window: start-up and the idle menu beside the yardstick program"
bash "$(dirname "$0")/window_bench.sh" "$build/app/gizmodrome" "$build/bench/window/window_yardstick" | tee -a "$goals"

echo
echo "== goals"
grep '^GOAL' "$goals" || true
