#!/bin/sh
# Frames per second and process CPU of the real game window on Mesa's software OpenGL rasteriser,
# as a player without a GPU gets them: the game runs under a virtual X server for a few seconds
# and Mesa's frame counter is read back.
# Usage: tools/window-cpu.sh LABEL SECONDS [game options...]
# Prints: "window LABEL: fps median M (min N), process cpu C% of one core"
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 label seconds [game options...]" >&2
    exit 2
fi
label=$1
secs=$2
shift 2
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${KELVORA_BIN:-$here/build/kelvora.bin}
command -v xvfb-run >/dev/null 2>&1 || { echo "window $label: no xvfb-run"; exit 0; }
dump=$(mktemp -d)
trap 'rm -rf "$dump"' EXIT
warm=3
[ "$secs" -gt "$warm" ] || secs=$((warm + 1))
export GALLIUM_HUD=fps GALLIUM_HUD_DUMP_DIR="$dump" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export DUMP="$dump" WARM="$warm" MEASURE="$((secs - warm))"
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1296x768x24" sh -c '
    "$0" "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$WARM"
    t0=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
    sleep "$MEASURE"
    t1=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
    echo $(( (t1 - t0) * 100 / ($(getconf CLK_TCK) * MEASURE) )) > "$DUMP/cpu"
    kill -TERM $pid
    wait $pid
' "$bin" "$@" || true
if [ ! -s "$dump/fps" ]; then
    echo "window $label: no frame counter (Mesa's software OpenGL not in use?)"
    exit 0
fi
tail -n +"$((warm + 1))" "$dump/fps" | sort -n | awk -v label="$label" -v cpu="$(cat "$dump/cpu" 2>/dev/null || echo '?')" '
    { v[NR] = $1 }
    END {
        if (NR == 0) { print "window " label ": too few samples"; exit 0 }
        printf "window %s: fps median %.1f (min %.1f), process cpu %s%% of one core\n", label, v[int((NR + 1) / 2)], v[1], cpu
    }'
