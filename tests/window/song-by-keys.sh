#!/usr/bin/env bash
# Plays Night Market on Hard in the real game's window, on the display that the caller provides, by keys pressed
# from outside at each note's time and 30 ms, or 50 ms, the notes taking the two in turn: every note answered
# 30 ms late is judged PERFECT, and none answered 50 ms late is.
#   song-by-keys.sh PLAYTEST GAME PROBE
# The keys are those that the playtest's player presses on the headless host, which tells too how late it answered
# each note; the window's game is told nothing of them, and its log gives its own judgements. It plays without a
# sound device, so that the song clock keeps to the machine's clock and a note's time is known outside: SDL's
# drivers that play into nothing sleep whole milliseconds for 10.7 ms of sound and run fast, and a sound server
# holds a buffer more now and then (tests/audio/heard-offset.sh measures what a sound server adds).
set -euo pipefail
playtest=$1 game=$2 probe=$3
level=night-market difficulty=Hard
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
# The graphics driver keeps memory that it never frees.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1" >&2
    exit 1
}

# Free flight is steered, and its notes are caught by where the ship flies, whenever it gets there.
answered() {
    grep -v ' PickupAir ' "$1" || true
}

"$playtest" song --level $level --difficulty $difficulty --buttons --late-ms 30,50 --keys "$folder/keys" \
    --judgements "$folder/planned" >/dev/null || fail "The playtest could not plan the keys"
SDL_AUDIODRIVER=none "$game" --data-dir "$folder/data" --size 1280x720 --level $level --difficulty $difficulty \
    --buttons --log "$folder/log" >"$folder/output" 2>&1 &
running=$!
window=$(timeout 60 xdotool search --sync --name '^Tovrask$') || fail "No window appeared"
"$probe" keys --plan "$folder/keys" --log "$folder/log" --window "$window" || fail "The keys could not be pressed on time"
timeout 30 bash -c "until grep -qs CompletedSongEvent '$folder/log'; do sleep 0.2; done" || fail "The song did not end"
kill $running
wait $running || true
! grep -E '^(error|exception):' "$folder/log" || fail "The log has errors"

# Each answered note as the window judged it, after how late it was answered: time, kind, face, planned and judged.
answered "$folder/planned" >"$folder/planned-answered"
sed -n 's/^info: Judged for player 0: //p' "$folder/log" | answered /dev/stdin >"$folder/answered"
awk 'NR == FNR { late[$1 " " $2 " " $3] = $5; next }
     { key = $1 " " $2 " " $3; print key, (key in late ? late[key] : "none"), $4 }' \
    "$folder/planned-answered" "$folder/answered" >"$folder/compared"
for late in 30 50; do
    echo "Answered $late ms late: $(awk -v late=$late '$4 != "none" && ($4 < 40) == (late < 40) { print $5 }' \
        "$folder/compared" | sort | uniq -c | tr -s ' \n' ' ')"
done
planned=$(wc -l <"$folder/planned-answered")
(( planned > 300 )) || fail "Only $planned notes were answered"
(( $(wc -l <"$folder/compared") == planned )) || fail "The window judged $(wc -l <"$folder/compared") notes of $planned"
! grep ' none ' "$folder/compared" || fail "The window judged notes that were not answered"
! awk '$4 < 40 && $5 != "PERFECT"' "$folder/compared" | grep . || fail "Notes answered 30 ms late were not all PERFECT"
! awk '$4 >= 40 && $5 == "PERFECT"' "$folder/compared" | grep . || fail "Notes answered 50 ms late were PERFECT"
