#!/bin/sh
# Checks the Debian package in a build folder: the menu entry and the AppStream file validate, and
# the unpacked package holds the installed layout under /usr.
set -eu
build="${1:-build-package}"
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$(ls "$build"/kelvora_*.deb 2>/dev/null | head -n 1)"
if [ -z "$deb" ]; then
    echo "check-package: no kelvora_*.deb in $build" >&2
    exit 1
fi
desktop-file-validate "$root/packaging/org.brannok.kelvora.desktop"
echo "check-package: desktop-file-validate passed"
appstreamcli validate --no-net "$root/packaging/org.brannok.kelvora.metainfo.xml"
unpacked="$build/deb-unpacked"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
cmake -DPREFIX="$unpacked/usr" -P "$root/tests/install/Layout.cmake"
dpkg-deb -I "$deb"
echo "check-package: $deb is complete"
