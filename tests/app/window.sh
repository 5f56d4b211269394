#!/usr/bin/env bash
# Starts the real program in a window, on the display that the caller provides, and plays into a song by keys
# and clicks, with the sound written to a file: window.sh PROGRAM PROBE
set -euo pipefail
program=$1 probe=$2
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
# The graphics driver keeps memory that it never frees.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1" >&2
    cat "$folder/output" >&2
    exit 1
}

# The windows in sight, a line each.
windows() {
    "$probe" windows | sort
}

# refuses MESSAGE COMMAND...: the command fails with one line that holds the message. A box that it shows with the
# message, for whoever started it from the desktop, is closed by Enter, as a player would; box_shown tells whether
# there was one.
refuses() {
    local message=$1 before box=
    shift
    before=$(windows)
    box_shown=
    "$@" >"$folder/output" 2>&1 &
    local refused=$!
    for _ in $(seq 200); do
        kill -0 $refused 2>/dev/null || break
        box=$(comm -13 <(echo "$before") <(windows) | head -1)
        if [[ -n $box ]]; then
            box_shown=yes
            xdotool key --window "$box" Return 2>/dev/null || true
        fi
        sleep 0.1
    done
    kill $refused 2>/dev/null || true
    if wait $refused; then fail "Not refused: $*"; fi
    # The next program may be given the same window number once the box is gone, which it must be before the
    # windows in sight are taken again: a busy server takes a moment to put away what an ended program left.
    for _ in $(seq 50); do
        [[ -n $box ]] && windows | grep -qx "$box" || break
        sleep 0.1
    done
    [[ $(wc -l <"$folder/output") == 1 ]] && grep -qF -- "$message" "$folder/output" || fail "Unclear refusal: $*"
}

# refused_in_a_box MESSAGE COMMAND...: as refuses, and the message is shown in a box too.
refused_in_a_box() {
    refuses "$@"
    [[ -n $box_shown ]] || fail "No box told the refusal: $*"
}

refuses --nonsense "$program" --nonsense
refuses 'not a size' "$program" --size 12
refused_in_a_box 'no game content' "$program" --content "$folder"
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$folder" "$program" --data-dir "$folder/undisplayed"

# Something in the way of the lock that the player can mend refuses the game, and says what to do.
blocked=$folder/blocked
mkdir "$blocked"
touch "$folder/elsewhere"
ln -s "$folder/elsewhere" "$blocked/running.lock"
refused_in_a_box "$blocked/running.lock is a link: remove it" "$program" --data-dir "$blocked"
ln -sfn nowhere "$blocked/running.lock"
refused_in_a_box "$blocked/running.lock is a link: remove it" "$program" --data-dir "$blocked"
rm "$blocked/running.lock"
mkdir "$blocked/running.lock"
refused_in_a_box "$blocked/running.lock is a folder: remove it" "$program" --data-dir "$blocked"
# Root can leave a lock that only root may read; only root can show it, as another user.
if ((EUID == 0)); then
    rm -r "$blocked/running.lock"
    install -m 600 /dev/null "$blocked/running.lock"
    chmod 755 "$folder"
    chown nobody "$blocked"
    # The other user may not reach the program where it was built (root's home is closed to others), so a copy
    # runs, on a content folder that is only the file that marks one: the lock is taken before any content is read.
    mkdir -p "$folder/other/content"
    cp "$program" "$folder/other/tovrask"
    touch "$folder/other/content/Project.xml"
    # Another user may not reach this display, so there is no box to show.
    refuses "$blocked/running.lock belongs to another user" setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -u DISPLAY "$folder/other/tovrask" --data-dir "$blocked"
fi

# The temporary files that a crash left go at the start, and only those of the game's own files.
mkdir "$folder/data"
echo mine >"$folder/data/notes.new.1.1"
echo left >"$folder/data/save.dat.new.1.2"
# With job control the game does not inherit an ignored Ctrl-C.
set -m
"$program" --data-dir "$folder/data" --size 800x450 --log "$folder/log" >"$folder/output" 2>&1 &
game=$!
timeout 60 bash -c "until grep -qs 'Loaded the scene Boot' '$folder/log'; do sleep 0.1; done" || fail "No first scene"
[[ -f $folder/data/notes.new.1.1 && ! -e $folder/data/save.dat.new.1.2 ]] || fail "The wrong files were removed at the start"
window=$("$probe" window --title Tovrask --seconds 30) || fail "No window appeared"
[[ $(xdotool getwindowgeometry "$window") == *800x450* ]] || fail "The window has the wrong size"
# One game a data folder, for two would save over each other.
refused_in_a_box 'Another copy of the game is running on the data folder' "$program" --data-dir "$folder/data"
kill -INT $game 2>/dev/null || fail "The game ended by itself before Ctrl-C: $(tail -n 5 "$folder/log")"
wait $game || fail "Ctrl-C did not end the game cleanly"
! grep -E '^(error|exception):' "$folder/log" || fail "The log has errors"

# A game that is killed holds its data folder no longer.
for log in killed after; do
    "$program" --data-dir "$folder/data" --size 800x450 --log "$folder/$log.log" >"$folder/output" 2>&1 &
    game=$!
    timeout 60 bash -c "until grep -qs 'Loaded the scene Boot' '$folder/$log.log'; do sleep 0.1; done" ||
        fail "No first scene after a killed game"
    kill -KILL $game
    wait $game || true
done

# waitlog TEXT SECONDS: until the log has a line with the text.
waitlog() {
    timeout "$2" bash -c "until grep -qsF -- '$1' '$folder/log'; do sleep 0.2; done"
}

# Into a song as a newcomer: past the splash, the language and the privacy question, to Play, through the
# tutorial's pages by clicks, and twice Enter on the first song.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$folder/sound" \
    "$program" --data-dir "$folder/song" --size 800x450 --log "$folder/log" >"$folder/output" 2>&1 &
game=$!
waitlog 'Loaded the scene Menu' 90 || fail "No menus"
window=$("$probe" window --title Tovrask --seconds 30) || fail "No window appeared"
press() {
    xdotool key --window "$window" "$1"
    sleep "${2:-1}"
}
for _ in 1 2 3 4 5 6 7 8; do press Return; done
press Down
press Return
press Return
for _ in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$window" 400 20 click 1
    sleep 0.7
done
for _ in $(seq 30); do
    grep -qs 'Loaded the scene World' "$folder/log" && break
    press Return 2
done
waitlog 'Loaded the scene World' 5 || fail "No song was started"
# The song has begun and played for a while; only its own sound counts.
sleep 10
bytes_before=$(stat -c %s "$folder/sound")
sleep 4
ffmpeg -loglevel error -f x11grab -video_size 800x450 -i "$DISPLAY" -frames:v 1 "$folder/shot.png" ||
    fail "No screenshot"
kill -INT $game 2>/dev/null || fail "The game ended by itself during the song: $(tail -n 5 "$folder/log")"
wait $game || fail "Ctrl-C did not end the song cleanly"
! grep -E '^(error|exception):' "$folder/log" || fail "The log has errors"

# A picture: dark and bright parts, and colour.
stats=$(ffmpeg -loglevel error -i "$folder/shot.png" -vf signalstats,metadata=print:file=- -f null -)
value() { grep -oP "signalstats.$1=\K[0-9.]+" <<<"$stats" | cut -d. -f1; }
(($(value YMAX) - $(value YMIN) > 120 && $(value SATAVG) > 10)) || fail "The screenshot shows no picture: $stats"

# Music: four seconds of 48 kHz stereo floats in the song, well above silence and not clipped.
volume=$(ffmpeg -hide_banner -f f32le -ar 48000 -ac 2 -ss $((bytes_before / (48000 * 8))) -t 4 -i "$folder/sound" \
    -af volumedetect -f null - 2>&1)
mean=$(grep -oP 'mean_volume: \K-?[0-9]+' <<<"$volume")
peak=$(grep -oP 'max_volume: \K-?[0-9.]+' <<<"$volume")
((mean > -45)) || fail "The song is silent: $volume"
[[ $peak != 0.0 ]] || fail "The song clips: $volume"
