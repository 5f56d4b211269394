#!/usr/bin/env bash
# Plays every chart of every level through the real game: by touch, and on Hard also by keys, to 100 % with no
# error; and at Easy without touching anything, which must stay under 20 %. charts.sh PLAYTEST
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

levels=$("$playtest" levels | tail -1 | grep -o '"id":"[^"]*"' | cut -d'"' -f4)
for level in $levels; do
    for difficulty in Beginner Easy Medium Hard; do echo "$level $difficulty touch"; done
    echo "$level Hard buttons"
    echo "$level Easy idle"
done >"$folder/runs"

# play LEVEL DIFFICULTY HANDS: one line "LEVEL DIFFICULTY HANDS JSON".
play() {
    local hands=()
    [[ $3 == touch ]] || hands=("--$3")
    echo "$1 $2 $3 $("$playtest" song --level "$1" --difficulty "$2" "${hands[@]}" 2>/dev/null | tail -1)"
}
export -f play
export playtest
xargs -P "${CHARTS_JOBS:-4}" -L 1 bash -c 'play "$@"' _ <"$folder/runs" | sort >"$folder/results"

failed=0
while read -r level difficulty hands report; do
    percent=$(grep -o '"percent":[0-9.e-]*' <<<"$report" | cut -d: -f2)
    errors=$(grep -o '"errors":[0-9]*' <<<"$report" | cut -d: -f2)
    if [[ $hands == idle ]]; then
        verdict=$(awk -v p="${percent:-1}" 'BEGIN { print (p < 0.2) ? "ok" : "FAILED" }')
    else
        verdict=$(awk -v p="${percent:-0}" 'BEGIN { print (p == 1) ? "ok" : "FAILED" }')
    fi
    [[ ${errors:-1} == 0 ]] || verdict=FAILED
    printf '%-14s %-9s %-8s %s  %s\n' "$level" "$difficulty" "$hands" "$verdict" "$report"
    [[ $verdict == ok ]] || failed=$((failed + 1))
done <"$folder/results"
runs=$(wc -l <"$folder/results")
echo "$((runs - failed)) passed, $failed failed"
((failed == 0))
