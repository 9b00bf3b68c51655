#!/usr/bin/env bash
# Memory of the main menu and of a level once the theme's music and effects are in: the game's
# peak resident size over a headless run with a warm clip cache (every clip read back from the
# user's cache folder; the runs last long enough for all of them), and the size of those clips.
# Figures from /usr/bin/time -v; no pass or fail.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Peak resident size in MB of one headless run with the given extra arguments.
peak_mb() {
  XDG_CACHE_HOME="$work/cache" /usr/bin/time -v "$game" --headless --data-dir "$work/data" "$@" \
    2>&1 >/dev/null | awk '/Maximum resident set size/ { printf "%.1f", $NF / 1024 }'
}

# Headless frames run unpaced: a long first run renders and stores every clip (seconds).
peak_mb --frames 400000 >/dev/null
clips=$(du -sb "$work/cache/gizmodrome/audio" | awk '{ printf "%.1f", $1 / 1048576 }')
echo "  clips of the theme: $clips MB of 16-bit samples (held as they are stored)"
echo "  main menu, warm cache: peak RSS $(peak_mb --frames 20000) MB"
echo "  level 001, warm cache: peak RSS $(peak_mb --frames 20000 --scene Level.001) MB"
