#!/bin/sh
# Starts the game under a virtual X server, waits, and saves a screenshot of the whole screen.
# Usage: tools/screenshot.sh out.png seconds [game options...]
# Example: tools/screenshot.sh /tmp/shot.png 3 --nosave --nosplash --time 22:00
# KELVORA_XDO, if set, is handed to xdotool after the wait (keys to press), followed by
# KELVORA_AFTER seconds before the picture is taken, e.g.
#   KELVORA_XDO="keydown space sleep 0.6 keyup space" KELVORA_AFTER=3 tools/screenshot.sh ...
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 out.png seconds [game options...]" >&2
    exit 2
fi
out=$1
wait_s=$2
shift 2
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${KELVORA_BIN:-$here/build/kelvora.bin}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export WAIT_S="$wait_s" OUT="$out" XDO="${KELVORA_XDO:-}" AFTER="${KELVORA_AFTER:-0}"
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    "$0" "$@" &
    pid=$!
    sleep "$WAIT_S"
    if [ -n "$XDO" ]; then
        wid=$(xdotool search --name Kelvora | head -1)
        [ -n "$wid" ] && xdotool windowfocus "$wid" 2>/dev/null || true
        # shellcheck disable=SC2086
        xdotool $XDO
        sleep "$AFTER"
    fi
    import -window root "$OUT"
    kill -TERM $pid
    wait $pid
' "$bin" "$@" 2>/dev/null || true
test -s "$out" && echo "screenshot: $out" 
