#!/usr/bin/env bash
# Starts the real program in a window, on the display that the caller provides: window.sh PROGRAM
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
# The graphics driver keeps memory that it never frees.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1" >&2
    cat "$folder/output" >&2
    exit 1
}

# refuses MESSAGE COMMAND...: the command fails with one line that holds the message.
refuses() {
    local message=$1
    shift
    if timeout 20 "$@" >"$folder/output" 2>&1; then fail "Not refused: $*"; fi
    [[ $(wc -l <"$folder/output") == 1 ]] && grep -qF -- "$message" "$folder/output" || fail "Unclear refusal: $*"
}

refuses --nonsense "$program" --nonsense
refuses 'not a size' "$program" --size 12
refuses 'no game content' "$program" --content "$folder"
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$folder" "$program"

# With job control the game does not inherit an ignored Ctrl-C.
set -m
"$program" --data-dir "$folder/data" --size 800x450 --log "$folder/log" >"$folder/output" 2>&1 &
game=$!
timeout 60 bash -c "until grep -qs 'Loaded the scene Boot' '$folder/log'; do sleep 0.1; done" || fail "No first scene"
window=$(timeout 30 xdotool search --sync --name '^Tovrask$') || fail "No window appeared"
[[ $(xdotool getwindowgeometry "$window") == *800x450* ]] || fail "The window has the wrong size"
kill -INT $game
wait $game || fail "Ctrl-C did not end the game cleanly"
! grep -E '^(error|exception):' "$folder/log" || fail "The log has errors"
