#!/usr/bin/env bash
# The list of levels on content with one level that cannot be read: the other levels are listed, and the broken
# one is told and counted once. A level whose file is named otherwise than its levelId is listed with its sound,
# and played by its levelId. levels.sh PLAYTEST CONTENT
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp -rs "$(realpath "$2")" "$folder/content"
echo '<LevelDefinition levelId="broken" noSuchField="1"/>' >"$folder/content/levels/broken.xml"
mv "$folder/content/levels/pixel-orchard.xml" "$folder/content/levels/orchard.xml"
status=0
"$playtest" levels --content "$folder/content" >"$folder/out" 2>"$folder/err" || status=$?
cat "$folder/err" "$folder/out"

told=$(grep -c '"levels/broken" is left out' "$folder/err" || true)
errors=$(tail -1 "$folder/out" | grep -o '"errors":[0-9]*' | cut -d: -f2)
listed=$(tail -1 "$folder/out" | grep -o '"id":"[^"]*"' | wc -l)
renamed=$(tail -1 "$folder/out" | grep -o '"id":"pixel-orchard"[^}]*"audio":"[^"]*song.ogg"' || true)
echo "told $told times, errors $errors, $listed levels listed, exit status $status; the renamed level: $renamed"
[[ $told == 1 && $errors == 1 && $listed -gt 0 && $status != 0 && -n $renamed ]]

rm "$folder/content/levels/broken.xml"
"$playtest" song --level pixel-orchard --difficulty Beginner --content "$folder/content" | tee "$folder/out"
grep -q '"percent":1,.*"errors":0' "$folder/out"
