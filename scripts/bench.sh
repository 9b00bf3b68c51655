#!/usr/bin/env bash
# Runs every benchmark program and the whole-process start-up measurement. Figures only: no
# benchmark fails on a number.
set -euo pipefail
build=${1:-build/default}

for program in "$build"/bench/*/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program"
  echo
done

echo "== start-up"
bash "$(dirname "$0")/startup_bench.sh" "$build/app/gizmodrome"
