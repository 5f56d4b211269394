#!/usr/bin/env bash
# Plays a short song in split screen, every player joining in the join panel and playing by a pad of its own,
# and holds the report to what that case must show. split-screen.sh PLAYTEST CASE, where CASE is one of
#   two, four    each player to 100 % at a difficulty of its own
#   unplug       a pad pulled in the middle pauses the song, which goes on once it is plugged back
#   pause-quit   the way out of the pause leads to the join panel, with every player still joined
#   alone        a song alone after one for four shows one player, one HUD and no camera of the split screen
set -euo pipefail
playtest=$1
level=pixel-orchard

# play ARGUMENTS...: runs the song and keeps the last line of its report.
play() {
    report=$("$playtest" song --level "$level" "$@" | tail -1) || true
    echo "$report"
}
# values KEY [TEXT]: every value of the key in the text (the report), one a line.
values() { grep -o "\"$1\":[^,}]*" <<<"${2:-$report}" | cut -d: -f2-; }
expect() {
    [[ $2 == "$3" ]] || {
        echo "FAILED: $1: ${2//$'\n'/ } where $3 was wanted"
        exit 1
    }
}
# each_at_100 DIFFICULTY...: the players played those difficulties, in order, and each reached 100 %.
each_at_100() {
    expect "the difficulties" "$(values difficulty | tr -d '"' | paste -sd,)" "$(paste -sd, <<<"$*" | tr ' ' ,)"
    expect "the percents" "$(values percent | paste -sd,)" "$(printf '1\n%.0s' "$@" | paste -sd,)"
}

case $2 in
two)
    play --players 2 --difficulties Hard,Easy
    each_at_100 Hard Easy
    ;;
four)
    play --players 4 --difficulties Hard,Medium,Easy,Beginner
    each_at_100 Hard Medium Easy Beginner
    ;;
unplug)
    play --players 2 --difficulties Medium,Hard --unplug 2
    expect "paused" "$(values paused)" true
    expect "resumed" "$(values resumed)" true
    each_at_100 Medium Hard
    ;;
pause-quit)
    play --players 3 --pause-quit
    expect "the state after the pause" "$(values after)" '"StateSelectSongMultiplayer"'
    expect "the players joined" "$(values joined)" 3
    expect "the slots" "$(grep -o '"slots":\[[^]]*\]' <<<"$report")" \
        '"slots":["SongSelect","DifficultySelection","DifficultySelection","WaitingToJoin"]'
    ;;
alone)
    play --players 4 --idle --then-alone
    alone=$(grep -o '"alone":{[^}]*}' <<<"$report") || true
    expect "the players alone" "$(values players "$alone")" 1
    expect "the HUDs alone" "$(values huds "$alone")" 1
    expect "the cameras that clear a quarter" "$(values clearCameras "$alone")" 0
    expect "the camera's share of the screen" "$(values wholeScreen "$alone")" true
    expect "the percent alone" "$(values percent "$alone")" 1
    ;;
*)
    echo "There is no case $2" >&2
    exit 2
    ;;
esac
expect "errors" "$(values errors)" 0
