#!/bin/sh
# Plays the game for a few seconds under a virtual X server into SDL's disk audio driver and prints
# the loudness (RMS of the 16-bit samples, full scale 32767) of every second of what the mixer
# produced, so the engine, wash and reel loops can be checked without a sound card.
# Usage: tools/sound-rms.sh out.raw [game options...]
# The keys follow a fixed script from the first sound on (the idle engine of the first frame):
# 4 s idle, 3 s full ahead (D held), a cast (Space held 0.5 s), 1.5 s later 4 s reeling (W held);
# the seconds into the audio file at which they were pressed are printed with the figures.
# Example: tools/sound-rms.sh /tmp/sound.raw --nosave --nosplash --start 300 --time 12:00
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 out.raw [game options...]" >&2
    exit 2
fi
out=$1
shift
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${KELVORA_BIN:-$here/build/kelvora.bin}
rm -f "$out"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out"
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1296x768x24" sh -c '
    "$0" "$@" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 200); do
        [ -e "$SDL_DISKAUDIOFILE" ] && break
        sleep 0.05
    done
    t0=$(date +%s.%N)
    # The game still builds its world after opening the mixer: the first frame makes the idle
    # engine audible, and the keys wait for it.
    for _ in $(seq 600); do
        tail -c 4096 "$SDL_DISKAUDIOFILE" | od -An -t d2 | grep -q "[1-9]" && break
        sleep 0.05
    done
    at() { awk -v now="$(date +%s.%N)" -v t0="$t0" -v what="$1" "BEGIN { printf \"%5.1f s: %s\n\", now - t0, what }"; }
    at "first sound"
    wid=$(xdotool search --name Kelvora 2>/dev/null | head -1)
    [ -n "$wid" ] && xdotool windowfocus "$wid" 2>/dev/null || true
    sleep 4
    at "full ahead"; xdotool keydown d; sleep 3; xdotool keyup d
    at "cast"; xdotool keydown space; sleep 0.5; xdotool keyup space
    sleep 1.5
    at "reeling"; xdotool keydown w; sleep 4; xdotool keyup w
    at "end"
    kill -TERM $pid
    wait $pid || true
' "$bin" "$@" || true
# 22050 Hz mono 16-bit little endian, as the game opens the mixer.
od -An -v -t d2 -w2 "$out" | awk '
    { s += $1 * $1; n++; if (n == 22050) { sec++; printf "second %2d: rms %7.1f\n", sec, sqrt(s / n); s = 0; n = 0 } }
    END { if (n > 0) printf "rest %.2f s: rms %7.1f\n", n / 22050, sqrt(s / n) }'
