#!/usr/bin/env bash
# Answers every note of a Hard chart a little late, by touch and by keys, at frame rates from 15 to 144: 39 ms late,
# inside the perfect window, every note must be PERFECT; 41 ms late, just outside it, every note must be judged as
# at 1000 frames a second. So a tap counts at its own moment, whatever the frame rate.
# moments.sh PLAYTEST [LEVEL ...]; without levels, night-market and the chart with the most notes a second.
set -euo pipefail
playtest=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

levels=("$@")
if ((${#levels[@]} == 0)); then
    densest=$("$playtest" levels | tail -1 | grep -o '"densestHard":"[^"]*"' | cut -d'"' -f4)
    levels=(night-market)
    [[ $densest == night-market ]] || levels+=("$densest")
fi
for level in "${levels[@]}"; do
    for hands in touch buttons; do
        for late in 39 41; do
            for fps in 15 30 60 144; do echo "$level $hands $late $fps"; done
        done
        echo "$level $hands 41 1000"
    done
done >"$folder/runs"

# play LEVEL HANDS LATE FPS: the judgements go to a file of their own; prints the run and its errors.
play() {
    local hands=()
    [[ $2 == touch ]] || hands=(--buttons)
    local report
    report=$("$playtest" song --level "$1" --difficulty Hard "${hands[@]}" --late-ms "$3" --fps "$4" \
        --judgements "$folder/$1-$2-$3-$4" 2>/dev/null | tail -1)
    echo "$1 $2 $3 $4 $(grep -o '"errors":[0-9]*' <<<"$report" | cut -d: -f2 || echo -)"
}
export -f play
export playtest folder
xargs -P "${CHARTS_JOBS:-4}" -L 1 bash -c 'play "$@"' _ <"$folder/runs" >"$folder/errors"

failed=0
while read -r level hands late fps errors; do
    file=$folder/$level-$hands-$late-$fps
    if [[ $errors != 0 || ! -s $file ]]; then
        verdict="FAILED: errors ${errors}"
    elif ((late == 39)); then
        wrong=$(awk '$4 != "PERFECT"' "$file" | wc -l)
        verdict=$( ((wrong == 0)) && echo "ok, all $(wc -l <"$file") PERFECT" || echo "FAILED: $wrong not PERFECT")
    elif ((fps == 1000)); then
        continue
    else
        # Free-flight notes are caught, not answered: their moment is the frame's, and their verdict PERFECT.
        wrong=$(join <(awk '{ print $1 "/" $2 "/" $3, $4 }' "$folder/$level-$hands-41-1000" | sort) \
            <(awk '{ print $1 "/" $2 "/" $3, $4 }' "$file" | sort) -a 1 -a 2 | awk '$2 != $3' | wc -l)
        verdict=$( ((wrong == 0)) && echo "ok, as at 1000" || echo "FAILED: $wrong judged otherwise than at 1000")
    fi
    printf "%-14s %-8s %s ms late %4s fps  %s\n" "$level" "$hands" "$late" "$fps" "$verdict"
    [[ $verdict == ok* ]] || failed=$((failed + 1))
done < <(sort -k1,1 -k2,2 -k3,3n -k4,4n "$folder/errors")
echo "$failed failed"
((failed == 0))
