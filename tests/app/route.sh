#!/usr/bin/env bash
# Follows the route to a song of one's own (docs/content.md) on a made-up song of 120 beats a minute whose
# first beat is 0.3 s in, a low pluck on the first beat of each bar: its tempo and first beat are found, and its
# chart fits it at all four difficulties. route.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
tools=$(realpath "$(dirname "$0")/../../docs/content")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

cp -r "$build/content/" "$folder/content"
song=$folder/content/songs/zz-made-up
mkdir -p "$song"
cd "$folder"
sox -n -r 48000 -c 2 low.wav synth 0.5 pluck A2
sox -n -r 48000 -c 2 high.wav synth 0.5 pluck E4
sox low.wav high.wav high.wav high.wav bar.wav
sox bar.wav mine.wav repeat 23 pad 0.3 norm -1

aubioonset -i mine.wav >onsets.txt 2>/dev/null
sox mine.wav low-mine.wav lowpass 120
aubioonset -i low-mine.wav >low-onsets.txt 2>/dev/null
found=$(awk -f "$tools/tempo.awk" onsets.txt low-onsets.txt)
echo "$found"
awk 'NR == 1 { exit !($1 == "120.000" && $9 + 0 > 0.27 && $9 + 0 < 0.33) }' <<<"$found" ||
    fail "Not 120 beats a minute with the first beat at 0.3 s"

sox mine.wav "$song/song.ogg" pad 1 trim "$(awk 'NR == 1 { print 1 + $9 }' <<<"$found")"
end=$(soxi -D "$song/song.ogg" | awk '{ printf "%.3f", $1 - 0.5 }')
"$build/tovrask-charts" --onsets "$song/song.ogg" | awk -f "$tools/chart.awk" -v bpm=120 -v end="$end" \
    >"$song/chart.xml"
cat >"$song/items.xml" <<'END'
<Assets><AudioItem name="zz-made-up" template="audio/Kinds#Song"><Clips><Clip AudioClip="songs/zz-made-up/song"/></Clips></AudioItem></Assets>
END
cat >"$song/music.xml" <<'END'
<MusicDefinition songId="zz-made-up" SongName="Made Up" ArtistName="Me" manualBpm="120"><SongWithMidi audioItem="songs/zz-made-up/items#zz-made-up"/></MusicDefinition>
END
cat >"$folder/content/levels/zz-made-up.xml" <<'END'
<LevelDefinition levelId="zz-made-up" levelOrder="8" highscoreTablePrefix="81" songPackage="Extra" InSongSelect="true"
                 availableDifficultiesMobile="Beginner, Easy, Medium, Hard" MusicDefinition="songs/zz-made-up/music"
                 Modes="songs/zz-made-up/chart" coverImage="songs/first-light/cover"
                 sceneDefinition="worlds/world0/definition" multiplayerScene="worlds/world0/definition"
                 ChunkIDs="World0Sweep, World0Slalom, World0Crest"/>
END

"$build/tovrask-charts" --content "$folder/content" zz-made-up >fit.txt || { cat fit.txt; fail "The chart does not fit"; }
cat fit.txt
[[ $(grep -cE '^  [A-Za-z]+ +[1-9][0-9]* of ' fit.txt) == 4 ]] || fail "A difficulty has no notes"
