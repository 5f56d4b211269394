#!/usr/bin/env bash
# Follows the route to a song of one's own (docs/content.md) on two made-up songs: one of 120 beats a minute
# whose first beat is 0.3 s in, a low pluck on the first beat of each bar, whose tempo and first beat are found
# and whose chart fits it at all four difficulties; and a rock beat of 190, found at half that, which the check
# says is half the music's beat, and whose chart at the beat fits. route.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
tools=$(realpath "$(dirname "$0")/../../docs/content")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# The same sounds at every run: sox draws its noise and its dither from a fixed seed.
export SOX_OPTS=-R

fail() {
    echo "$1" >&2
    exit 1
}

# The tempo and first beat of a sound, as step 1 finds them.
tempo() {
    aubioonset -i "$1" >onsets.txt 2>/dev/null
    sox "$1" low-mine.wav lowpass 120
    aubioonset -i low-mine.wav >low-onsets.txt 2>/dev/null
    awk -f "$tools/tempo.awk" onsets.txt low-onsets.txt
}

# add_level ID SOUND BPM FIRST_BEAT: the sound with its first beat at 0 s, charted at that tempo, as a level;
# its fit, as step 7 tells it, in fit-ID.txt.
add_level() {
    local id=$1 sound=$2 bpm=$3 first=$4
    local song=$folder/content/songs/$id
    mkdir -p "$song"
    sox "$sound" "$song/song.ogg" pad 1 trim "$(awk -v first="$first" 'BEGIN { print 1 + first }')"
    end=$(soxi -D "$song/song.ogg" | awk '{ printf "%.3f", $1 - 0.5 }')
    "$build/tovrask-charts" --onsets "$song/song.ogg" | awk -f "$tools/chart.awk" -v bpm="$bpm" -v end="$end" \
        >"$song/chart.xml"
    cat >"$song/items.xml" <<END
<Assets><AudioItem name="$id" template="audio/Kinds#Song"><Clips><Clip AudioClip="songs/$id/song"/></Clips></AudioItem></Assets>
END
    cat >"$song/music.xml" <<END
<MusicDefinition songId="$id" SongName="Made Up" ArtistName="Me" manualBpm="$bpm"><SongWithMidi audioItem="songs/$id/items#$id"/></MusicDefinition>
END
    cat >"$folder/content/levels/$id.xml" <<END
<LevelDefinition levelId="$id" levelOrder="8" highscoreTablePrefix="$((80 + $(ls "$folder/content/levels" | wc -l)))" songPackage="Extra" InSongSelect="true"
                 availableDifficultiesMobile="Beginner, Easy, Medium, Hard" MusicDefinition="songs/$id/music"
                 Modes="songs/$id/chart" coverImage="songs/first-light/cover"
                 sceneDefinition="worlds/world0/definition" multiplayerScene="worlds/world0/definition"
                 ChunkIDs="World0Sweep, World0Slalom, World0Crest"/>
END
    "$build/tovrask-charts" --content "$folder/content" "$id" >"fit-$id.txt" || { cat "fit-$id.txt"; fail "$id does not fit"; }
    cat "fit-$id.txt"
    [[ $(grep -cE '^  [A-Za-z]+ +[1-9][0-9]* of ' "fit-$id.txt") == 4 ]] || fail "A difficulty of $id has no notes"
}

cp -r "$build/content/" "$folder/content"
cd "$folder"
sox -n -r 48000 -c 2 low.wav synth 0.5 pluck A2
sox -n -r 48000 -c 2 high.wav synth 0.5 pluck E4
sox low.wav high.wav high.wav high.wav bar.wav
sox bar.wav mine.wav repeat 23 pad 0.3 norm -1
found=$(tempo mine.wav)
echo "$found"
awk 'NR == 1 { exit !($1 == "120.000" && $9 + 0 > 0.27 && $9 + 0 < 0.33) }' <<<"$found" ||
    fail "Not 120 beats a minute with the first beat at 0.3 s"
add_level zz-made-up mine.wav 120 "$(awk 'NR == 1 { print $9 }' <<<"$found")"

# A bar of two beats of 190: kick and snare on the beats, hats on the eighths, a guitar on each eighth.
eighth=$(awk 'BEGIN { print 30 / 190 }')
sox -n -r 48000 -c 2 kick.wav synth "$eighth" sine 55 fade 0 "$eighth" "$eighth" gain -3
sox -n -r 48000 -c 2 snare.wav synth "$eighth" whitenoise synth "$eighth" sine mix 190 fade 0 "$eighth" 0.12 gain -6
sox -n -r 48000 -c 2 hat.wav synth "$eighth" whitenoise gain -6 highpass 7000 fade 0 "$eighth" 0.03 gain -8
sox -n -r 48000 -c 2 guitar.wav synth "$eighth" sawtooth 82 gain -6 lowpass 2500 fade 0 "$eighth" 0.05 gain -6
sox -m kick.wav hat.wav kick-hat.wav
sox -m snare.wav hat.wav snare-hat.wav
sox kick-hat.wav hat.wav snare-hat.wav hat.wav kick-hat.wav kick-hat.wav snare-hat.wav hat.wav drums.wav
sox guitar.wav guitar.wav guitar.wav guitar.wav guitar.wav guitar.wav guitar.wav guitar.wav guitars.wav
sox -m drums.wav guitars.wav rock-bar.wav
sox rock-bar.wav rock.wav repeat 50 norm -1
found=$(tempo rock.wav)
echo "$found"
slow=$(awk 'NR == 1 { print $1 }' <<<"$found")
fast=$(awk 'NR == 2 && $1 == "or" { print $2 + 0 }' <<<"$found")
awk -v slow="$slow" -v fast="$fast" 'BEGIN { exit !(slow > 94.9 && slow < 95.1 && fast > 189.8 && fast < 190.2) }' ||
    fail "Not 95 beats a minute, or 190 if the music beats twice as fast"
add_level zz-rock-slow rock.wav "$slow" "$(awk 'NR == 1 { print $9 }' <<<"$found")"
grep -q "is likely half the music's beat ($fast" fit-zz-rock-slow.txt || fail "95 is not told to be half the beat"
add_level zz-rock rock.wav "$fast" "$(awk 'NR == 1 { print $9 }' <<<"$found")"
grep -q "is likely the music's beat ($fast" fit-zz-rock.txt || fail "190 is not told to be the beat"
