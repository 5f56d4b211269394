#!/usr/bin/env bash
# Plays Night Market on Hard in the real game's window, on the display that the caller provides, by keys pressed
# from outside at each note's time and 30 ms: every note so answered is judged PERFECT. At 50 ms none is.
#   song-by-keys.sh PLAYTEST GAME PROBE
# The keys are those that the playtest's player presses on the headless host; the window's game is told
# nothing of them, and its log gives its own judgements. It plays without a sound device, so that the song
# clock keeps to the machine's clock and a note's time is known outside: SDL's drivers that play into nothing
# sleep whole milliseconds for 10.7 ms of sound and run fast, and a sound server holds a buffer more now and
# then (tests/audio/heard-offset.sh measures what a sound server adds).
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

# play LATE: the song in the window, answered that many milliseconds late; its judgements go to judged-LATE.
play() {
    local late=$1
    "$playtest" song --level $level --difficulty $difficulty --buttons --late-ms "$late" \
        --keys "$folder/keys-$late" >/dev/null || fail "The playtest could not plan the keys $late ms late"
    SDL_AUDIODRIVER=none "$game" --data-dir "$folder/data-$late" --size 1280x720 --level $level \
        --difficulty $difficulty --buttons --log "$folder/log-$late" >"$folder/output" 2>&1 &
    local running=$!
    local window
    window=$(timeout 60 xdotool search --sync --name '^Tovrask$') || fail "No window appeared"
    echo "Answered $late ms late:"
    "$probe" keys --plan "$folder/keys-$late" --log "$folder/log-$late" --window "$window" ||
        fail "The keys could not be pressed on time"
    timeout 30 bash -c "until grep -qs CompletedSongEvent '$folder/log-$late'; do sleep 0.2; done" ||
        fail "The song did not end"
    kill $running
    wait $running || true
    ! grep -E '^(error|exception):' "$folder/log-$late" || fail "The log has errors"
    sed -n 's/^info: Judged for player 0: //p' "$folder/log-$late" >"$folder/judged-$late"
    # Free flight is steered, and its notes are caught by where the ship flies, whenever it gets there.
    grep -v ' PickupAir ' "$folder/judged-$late" >"$folder/answered-$late" || true
    echo "  $(wc -l <"$folder/answered-$late") notes answered: $(awk '{print $4}' "$folder/answered-$late" | sort |
        uniq -c | tr -s ' \n' ' ')"
}

play 30
answered=$(wc -l <"$folder/answered-30")
(( answered > 300 )) || fail "Only $answered notes were judged"
! grep -v ' PERFECT ' "$folder/answered-30" || fail "Notes answered 30 ms late were not all PERFECT"

play 50
(( $(wc -l <"$folder/answered-50") == answered )) || fail "Not every note was judged when answered 50 ms late"
! grep ' PERFECT ' "$folder/answered-50" || fail "Notes answered 50 ms late were PERFECT"
