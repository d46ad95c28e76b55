#!/bin/sh
# Starts the game under a virtual X server, waits, and saves a screenshot of the whole screen.
# Usage: tools/screenshot.sh out.png seconds [game options...]
# Example: tools/screenshot.sh /tmp/shot.png 3 --nosave --nosplash --time 22:00
# KELVORA_XDO, if set, is handed to xdotool after the wait (keys to press), followed by
# KELVORA_AFTER seconds before the picture is taken, e.g.
#   KELVORA_XDO="keydown space sleep 0.6 keyup space" KELVORA_AFTER=3 tools/screenshot.sh ...
# The picture is the game's window. KELVORA_SCREEN sets the virtual screen's size (default 1296x768,
# room for the full 1280 x 720 window beside a title bar); KELVORA_GRAB=root takes the whole screen,
# e.g. KELVORA_SCREEN=960x540 KELVORA_GRAB=root to see how the window sits on a small screen.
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
screen=${KELVORA_SCREEN:-1296x768}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export WAIT_S="$wait_s" OUT="$out" XDO="${KELVORA_XDO:-}" AFTER="${KELVORA_AFTER:-0}" GRAB="${KELVORA_GRAB:-window}"
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 ${screen}x24" sh -c '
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
    wid=
    if [ "$GRAB" != root ] && command -v xdotool >/dev/null 2>&1; then
        wid=$(xdotool search --name Kelvora | head -1)
    fi
    import -window "${wid:-root}" "$OUT"
    kill -TERM $pid
    wait $pid
' "$bin" "$@" 2>/dev/null || true
test -s "$out" && echo "screenshot: $out" 
