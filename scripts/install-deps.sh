#!/bin/sh
# Installs the Debian packages the game needs to build, run and test.
# Idempotent: asks apt only for what is missing.
set -eu

PACKAGES="g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
libsdl2-mixer-dev zlib1g-dev fonts-dejavu-core libgtest-dev xvfb xauth imagemagick xdotool"
# `install-deps.sh fuzz`: also the compiler and runtime of the parser fuzzers (make fuzz).
if [ "${1:-}" = "fuzz" ]; then
    PACKAGES="$PACKAGES clang-14 libclang-rt-14-dev"
fi
# `install-deps.sh package`: also what builds and checks the Debian package (make package).
if [ "${1:-}" = "package" ]; then
    PACKAGES="$PACKAGES dpkg-dev desktop-file-utils appstream git"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

echo "install-deps: installing$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "install-deps: need root or sudo to install:$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
