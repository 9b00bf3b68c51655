#!/usr/bin/env bash
# The game as a Debian user gets it: installed into a temporary root, its desktop entry and
# metainfo valid, its icons drawn, and the installed program (and the one from the .deb) started
# headless with a bare environment, finding its content beside itself and writing its save to
# the XDG data folder.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() { echo "install test: $*" >&2; exit 1; }

start_installed() {  # PROGRAM NAME: a headless start in a bare environment of its own
    local program=$1 home=$root/$2
    mkdir -p "$home"
    env -i HOME="$home/home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
        XDG_CONFIG_HOME="$home/config" PATH=/usr/bin:/bin \
        "$program" --headless --scene Menu.Main --frames 20 --screenshot "$home/shot.png" \
        || fail "$program did not run"
    [ -s "$home/data/gizmodrome/wendrick_qel_s.dat" ] || fail "$2: no save in the XDG data folder"
    [ "$(stat -c %s "$home/shot.png")" -gt 20000 ] || fail "$2: the screenshot is empty"
}

DESTDIR=$root/install cmake --install "$build" --prefix /usr >/dev/null
usr=$root/install/usr
desktop-file-validate "$usr/share/applications/org.gizmodrome.Gizmodrome.desktop" \
    || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$usr/share/metainfo/org.gizmodrome.Gizmodrome.metainfo.xml" >/dev/null \
    || fail "the metainfo does not validate"
for size in 16 24 32 48 64 128 256 512; do
    [ -s "$usr/share/icons/hicolor/${size}x${size}/apps/gizmodrome.png" ] || fail "no ${size}px icon"
done
[ -s "$usr/share/icons/hicolor/scalable/apps/gizmodrome.svg" ] || fail "no scalable icon"
[ -s "$usr/share/gizmodrome/LICENSE" ] || fail "no licence"
[ -d "$usr/share/gizmodrome/content/levels" ] || fail "no content"
# The network client is a module the program opens when it first goes online; the program
# itself does not load libcurl.
[ -s "$usr/lib/gizmodrome/libgizmodrome-http.so" ] || fail "no network module"
readelf -d "$usr/bin/gizmodrome" | grep -q 'NEEDED.*libcurl' && fail "the program links libcurl itself"
readelf -d "$usr/lib/gizmodrome/libgizmodrome-http.so" | grep -q 'NEEDED.*libcurl' ||
    fail "the network module does not link libcurl"
start_installed "$usr/bin/gizmodrome" installed
# With an analytics address the installed program opens its module from beside itself (the
# address is a closed loopback port: nothing is reached).
mkdir -p "$root/online/config/gizmodrome"
echo '{"analyticsServiceAddress": "http://127.0.0.1:9"}' >"$root/online/config/gizmodrome/settings.json"
env -i HOME="$root/online/home" XDG_DATA_HOME="$root/online/data" XDG_CACHE_HOME="$root/online/cache" \
    XDG_CONFIG_HOME="$root/online/config" PATH=/usr/bin:/bin LD_DEBUG=files \
    "$usr/bin/gizmodrome" --headless --frames 10 2>"$root/online/loads" >/dev/null || fail "the online start did not run"
grep -q "file=$usr/lib/gizmodrome/libgizmodrome-http.so .*dynamically loaded" "$root/online/loads" ||
    fail "the installed program did not open its network module"

(cd "$build" && cpack -G DEB -B "$root/deb" >/dev/null) || fail "cpack failed"
deb=$(ls "$root"/deb/*.deb)
dpkg-deb -I "$deb" | grep -q "Depends:.*libsdl2" || fail "the package does not depend on SDL"
dpkg-deb -I "$deb" | grep -q "Depends:.*libcurl" || fail "the package does not depend on libcurl"
dpkg-deb -x "$deb" "$root/debroot"
start_installed "$root/debroot/usr/bin/gizmodrome" from-deb
echo "install test: installed and packaged game start, find their content and save"
