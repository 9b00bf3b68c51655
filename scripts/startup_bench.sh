#!/usr/bin/env bash
# Start-up time of the game, process start to the first drawn frame (headless, software
# renderer, one frame written as a screenshot), with a cold clip cache and with a warm one.
# Music and effects render on a worker thread, so the first frame should not wait for them
# either way; the warm cache shows in how soon sound is there (bench_sound measures that).
set -euo pipefail
game=$1
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median_ms() {  # command... ; prints the median wall time of $runs runs in milliseconds
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

first_frame() {
  "$game" --headless --frames 1 --screenshot "$work/shot.png" --data-dir "$work/data" "$@"
}

cold() {
  rm -rf "$work/cache"
  XDG_CACHE_HOME="$work/cache" first_frame "$@"
}

warm() {
  XDG_CACHE_HOME="$work/warm-cache" first_frame "$@"
}

# Fill the warm cache: a long enough run for every clip to be rendered and stored.
XDG_CACHE_HOME="$work/warm-cache" timeout 30 "$game" --headless --scene Menu.ComingSoon --frames 3000000 --data-dir "$work/data" \
  --renderer null >/dev/null 2>&1 || true

for scene in Menu.ComingSoon Demo.Physics; do
  echo "  $scene: cold cache $(median_ms cold --scene "$scene") ms, warm cache $(median_ms warm --scene "$scene") ms (median of $runs)"
done
