#!/usr/bin/env bash
# Installs the game under a fresh prefix and starts it from another folder, on the display that the caller
# provides, as far as the menus: install.sh BUILD_FOLDER
set -euo pipefail
build=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1" >&2
    cat "$folder/output" "$folder/log" >&2 2>/dev/null || true
    exit 1
}

cmake --install "$build" --prefix "$folder/prefix" >"$folder/output" || fail "Not installed"
for file in bin/tovrask bin/tovrask-charts share/applications/tovrask.desktop \
    share/icons/hicolor/256x256/apps/tovrask.png share/doc/tovrask/licences/fonts-play.txt \
    lib/tovrask/tools/tempo.awk lib/tovrask/tools/chart.awk; do
    [[ -e $folder/prefix/$file ]] || fail "Not installed: $file"
done
grep -qxF "Exec=$folder/prefix/bin/tovrask" "$folder/prefix/share/applications/tovrask.desktop" ||
    fail "The desktop entry names another program"

cd /
# The chart check reads the installed content, the game's own songs among it.
"$folder/prefix/bin/tovrask-charts" first-light >"$folder/output" 2>&1 || fail "The chart check failed"
grep -qE '^  Hard +[0-9]+ of +[0-9]+ ' "$folder/output" || fail "The chart check told nothing of First Light's Hard"
"$folder/prefix/bin/tovrask-charts" --onsets "$folder/prefix/lib/tovrask/baked/songs/first-light/song.ogg" \
    >"$folder/output" 2>&1 || fail "No onsets"
[[ $(wc -l <"$folder/output") -gt 100 ]] || fail "Too few onsets in First Light"
# With job control the game does not inherit an ignored Ctrl-C.
set -m
SDL_AUDIODRIVER=dummy "$folder/prefix/bin/tovrask" --data-dir "$folder/data" --size 800x450 --log "$folder/log" \
    >"$folder/output" 2>&1 &
game=$!
timeout 90 bash -c "until grep -qs 'Loaded the scene Menu' '$folder/log'; do sleep 0.2; done" || fail "No menus"
kill -INT $game
wait $game || fail "The installed game did not end cleanly"
! grep -E '^(error|exception):' "$folder/log" || fail "The log has errors"
