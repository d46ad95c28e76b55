#!/bin/sh
# Kills the save-file writer at random moments, N times (default 1000). After every kill the save
# file itself must be there, whole, and hold the last state the writer reported as finished or the
# one after it; the next start must load it from the save file, not from the backup.
# Usage: tools/killtest.sh [N]   (needs a build: make build)
set -eu
n=${1:-1000}
here=$(cd "$(dirname "$0")/.." && pwd)
storm=${KELVORA_STORM:-$here/build/kelvora_save_storm}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
file=$dir/savegame.txt
last=0
bad=0
checked=0
i=0
while [ "$i" -lt "$n" ]; do
    "$storm" "$file" >"$dir/out" 2>&1 &
    pid=$!
    # 2 ... 40 ms
    sleep "0.0$(( $(od -An -N2 -tu2 /dev/urandom) % 38 + 2 ))" 2>/dev/null || sleep 0.02
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    loaded=$(sed -n 's/^loaded \([0-9]*\) \([a-z]*\)$/\1 \2/p' "$dir/out" | head -1)
    if [ -n "$loaded" ]; then
        cents=${loaded% *}
        source=${loaded#* }
        if [ "$i" -gt 0 ] && [ "$last" -gt 0 ] && { [ "$source" != main ] ||
            { [ "$cents" -ne "$last" ] && [ "$cents" -ne $((last + 1)) ]; }; }; then
            echo "kill $i: loaded $cents from $source, last written $last"
            bad=$((bad + 1))
        fi
        [ "$cents" -gt "$last" ] && last=$cents
    fi
    written=$(sed -n 's/^written \([0-9]*\)$/\1/p' "$dir/out" | tail -1)
    [ -n "$written" ] && [ "$written" -gt "$last" ] && last=$written
    # Before the first write has finished there may be no file yet; from then on there always is.
    if [ "$last" -gt 0 ] || [ -e "$file" ]; then
        checked=$((checked + 1))
        if result=$("$storm" --check "$file" "$last"); then
            cents=${result#check ok }
            [ "$cents" -gt "$last" ] && last=$cents
        else
            echo "kill $((i + 1)): $result"
            bad=$((bad + 1))
        fi
    fi
    i=$((i + 1))
done
echo "killtest: $n kills, $last writes finished, savegame.txt checked after $checked kills, $bad bad"
[ "$bad" -eq 0 ]
