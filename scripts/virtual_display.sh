# Sourced by the window benchmarks: re-runs the sourcing script once inside one virtual display
# (xvfb-run), or says what is skipped and stops when there is none.
#   source virtual_display.sh "what is skipped" "$@"
if [ -z "${GIZMO_VIRTUAL_DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "  (no xvfb-run: $1 skipped)"
    exit 0
  fi
  shift
  exec env GIZMO_VIRTUAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
