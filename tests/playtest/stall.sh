#!/usr/bin/env bash
# Stalls a song for one long frame, with the sound playing on as a device plays it, and compares each note's
# judgement with that of the same song without the stall: every note due more than 0.1 s after the stall must be
# judged the same, its timing within a millisecond, and no note may be judged further off than the stall explains.
# stall.sh PLAYTEST LEVEL DIFFICULTY AT SECONDS...
set -euo pipefail
playtest=$1 level=$2 difficulty=$3 at=$4
shift 4
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

song() { "$playtest" song --level "$level" --difficulty "$difficulty" --judgements "$@" 2>&1 | tail -1; }
song "$folder/steady" --sound-device
failed=0
for seconds in "$@"; do
    echo "$(song "$folder/stalled-$seconds" --stall-at "$at" --stall-seconds "$seconds")"
    awk -v at="$at" -v seconds="$seconds" '
        # Lines: time kind lane judgement error (ms).
        FNR == NR { steady[$1 " " $2 " " $3] = $4 " " $5; next }
        {
            key = $1 " " $2 " " $3
            split(steady[key], was, " ")
            after = $1 > at + seconds + 0.1
            off = $5 - was[2]
            if (after && ($4 != was[1] || off > 1 || off < -1)) {
                printf "%s s stall: note %s judged %s %+.3f ms, without it %s %+.3f ms\n", seconds, key, $4, $5,
                       was[1], was[2]
                failed++
            }
            if (!after && $4 != "MISS" && ($5 > seconds * 1000 || $5 < -seconds * 1000)) {
                printf "%s s stall: note %s judged %s %+.3f ms off\n", seconds, key, $4, $5
                failed++
            }
            compared += after
        }
        END {
            printf "%s s stall: %d notes after it compared, %d wrong\n", seconds, compared, failed
            exit failed > 0
        }' "$folder/steady" "$folder/stalled-$seconds" || failed=1
done
exit $failed
