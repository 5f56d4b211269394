#!/usr/bin/env bash
# Plays every chart by touch at 15, 60 and 144 frames a second: each must reach 100 % with no error, and its score
# may differ from the one at 60 by at most 1 %. rates.sh PLAYTEST [LEVEL ...], all levels when none are named.
set -euo pipefail
playtest=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

levels=("$@")
((${#levels[@]})) || mapfile -t levels < <("$playtest" levels | tail -1 | grep -o '"id":"[^"]*"' | cut -d'"' -f4)
for level in "${levels[@]}"; do
    for difficulty in Beginner Easy Medium Hard; do
        for fps in 15 60 144; do echo "$level $difficulty $fps"; done
    done
done >"$folder/runs"

# play LEVEL DIFFICULTY FPS: one line "LEVEL DIFFICULTY FPS PERCENT SCORE ERRORS".
play() {
    local report
    report=$("$playtest" song --level "$1" --difficulty "$2" --fps "$3" 2>/dev/null | tail -1)
    field() { grep -o "\"$1\":[0-9.e-]*" <<<"$report" | cut -d: -f2; }
    echo "$1 $2 $3 $(field percent || echo -) $(field score || echo -) $(field errors || echo -)"
}
export -f play
export playtest
xargs -P "${CHARTS_JOBS:-4}" -L 1 bash -c 'play "$@"' _ <"$folder/runs" >"$folder/results"

# Every run against the one of its chart at 60 frames a second.
awk '
    { key = $1 " " $2; percent[key, $3] = $4; score[key, $3] = $5; errors[key, $3] = $6; charts[key] = 1 }
    END {
        failed = 0
        for (key in charts) {
            base = score[key, 60]
            for (fps = 15; fps <= 144; fps = (fps == 15) ? 60 : 144) {
                s = score[key, fps]
                ok = percent[key, fps] == 1 && errors[key, fps] == "0" && s != "-" && base > 0 &&
                     (s - base) / base <= 0.01 && (base - s) / base <= 0.01
                printf "%-22s %4d fps  %-6s percent %s score %s (%s at 60)\n", key, fps, ok ? "ok" : "FAILED",
                       percent[key, fps], s, base
                if (!ok) failed++
                if (fps == 144) break
            }
        }
        print failed " failed"
        exit failed > 0
    }' "$folder/results" | sort
