#!/usr/bin/env bash
# The game started headless with keys alone in an input file: down to the main menu's Play,
# Return into the first level, G (Go), Escape back to the menus. --print-scene names the scene
# at each end; --verbose names the folders of a bare environment; --help lists the controls,
# rebound ones included.
#   scripted_key_run_test.sh GIZMODROME
set -euo pipefail
game=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "scripted key run: $*" >&2; exit 1; }

run() {  # ARGS...: the game headless in an environment of its own; its stdout
    env -i HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache" \
        XDG_CONFIG_HOME="$root/config" PATH=/usr/bin:/bin "$game" --headless "$@"
}

# A new player first goes through the first-start slides and agrees, by keys alone: a
# direction key shows the focus on the slide's button, Return presses it.
cat > "$root/slides.json" <<'KEYS'
[{"t": 0.5, "type": "key", "key": "Down"}, {"t": 0.6, "type": "key", "key": "Return"},
 {"t": 1.0, "type": "key", "key": "Down"}, {"t": 1.1, "type": "key", "key": "Return"},
 {"t": 1.5, "type": "key", "key": "Down"}, {"t": 1.6, "type": "key", "key": "Return"},
 {"t": 2.0, "type": "key", "key": "Down"}, {"t": 2.1, "type": "key", "key": "Return"}]
KEYS
run --frames 200 --input "$root/slides.json" >/dev/null
[ -s "$root/data/gizmodrome/wendrick_qel_s.dat" ] || fail "the slides left no save behind"

cat > "$root/into_level.json" <<'KEYS'
[{"t": 0.5, "type": "key", "key": "Down"}, {"t": 0.6, "type": "key", "key": "Down"},
 {"t": 0.7, "type": "key", "key": "Return"}]
KEYS
cat > "$root/go_and_back.json" <<'KEYS'
[{"t": 0.5, "type": "key", "key": "Down"}, {"t": 0.6, "type": "key", "key": "Down"},
 {"t": 0.7, "type": "key", "key": "Return"}, {"t": 3.0, "type": "key", "key": "G"},
 {"t": 3.5, "type": "key", "key": "Escape"}]
KEYS

scene=$(run --frames 200 --input "$root/into_level.json" --print-scene)
[ "$scene" = "Level.001" ] || fail "Down, Down, Return ended in '$scene', not Level.001"
scene=$(run --frames 300 --input "$root/go_and_back.json" --print-scene)
case "$scene" in
    Level.*|"") fail "Escape after Go left the game in '$scene'" ;;
esac

line=$(run --frames 1 --verbose 2>&1 >/dev/null | grep "data in" || true)
for folder in "$root/data/gizmodrome" "$root/cache/gizmodrome" "$root/config/gizmodrome"; do
    [[ "$line" == *"$folder"* ]] || fail "--verbose does not name $folder: '$line'"
done

mkdir -p "$root/config/gizmodrome"
echo '{"controls": {"Go": {"key": "H", "button": "PadY"}}}' > "$root/config/gizmodrome/settings.json"
help=$(env -i HOME="$root/home" XDG_CONFIG_HOME="$root/config" PATH=/usr/bin:/bin "$game" --help)
grep -q "arrows / d-pad" <<<"$help" || fail "--help lists no menu controls"
grep -Eq "^  Go +H / Y$" <<<"$help" || fail "--help does not show Go rebound to H"
echo "scripted key run: ok"
