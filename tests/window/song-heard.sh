#!/usr/bin/env bash
# Plays the first SECONDS of a song in the real game's window into a sound server of its own with a silent output,
# records what that output plays, and presses keys from outside 30 ms, or 50 ms, after each note by the machine's
# clock from the moment that the song clock joined its sound, the notes taking the two in turn. Checks that every note
# of that part answered 30 ms late is judged PERFECT and none answered 50 ms late is, that the clock joined its sound
# once, or again only in the update after a stall that dropped time, and that the song clock keeps to the sound that
# is heard: where the song clock stands against the recording at the part's end is within 2 ms of where it stood at
# its start. The game is stopped once the part is over.
# The keys are those that the playtest's player presses on the headless host, which tells too how late it answered
# each note; the window's game is told nothing of them, and its log gives its own judgements.
#   song-heard.sh PLAYTEST GAME PROBE [LEVEL] [DIFFICULTY] [SERVER] [SECONDS]
# SERVER is pipewire unless given: PipeWire's PulseAudio server, whose silent output keeps to the machine's clock,
# so that keys pressed by that clock are pressed by what is heard (but for what it loses on a busy machine). With
# pulseaudio, PulseAudio itself, whose silent output runs a few hundred ppm fast while a game plays into it: the
# song clock follows the sound heard, and the keys pressed by the machine's clock drift against both. With one
# of SDL's own drivers (disk, dummy) nothing is heard, and the song clock is held to the machine's clock.
# SECONDS is 95 unless given; the part ends at the first moment after it at which no key is held, and a number
# beyond the song's length plays it whole.
# Runs on the display that the caller provides.
# Needs pipewire, pipewire-pulse, wireplumber, dbus-daemon, pulseaudio, pulseaudio-utils, ffmpeg and python3-numpy.
set -euo pipefail
playtest=$1 game=$2 probe=$3 level=${4:-night-market} difficulty=${5:-Hard} server=${6:-pipewire} seconds=${7:-95}
folder=$(mktemp -d)
# The graphics driver and the sound server's client library keep memory that they never free.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1" >&2
    exit 1
}

"$playtest" song --level "$level" --difficulty "$difficulty" --buttons --late-ms 30,50 --keys "$folder/keys" \
    --judgements "$folder/planned" >/dev/null || fail "The playtest could not plan the keys"
# The keys up to the first moment after SECONDS at which none is held: the part's end.
awk -v from="$seconds" '{ print }
    $3 == "down" && !($2 in held) { held[$2] = 1; ++downs }
    $3 == "up" && ($2 in held) { delete held[$2]; --downs }
    $1 >= from && downs == 0 { exit }' "$folder/keys" >"$folder/part"
partEnd=$(tail -n 1 "$folder/part" | cut -d ' ' -f 1)

# A sound server of its own, with a silent output called "heard".
start_pipewire() {
    export XDG_RUNTIME_DIR=$folder/run PULSE_SERVER=unix:$folder/run/pulse/native
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nopidfile) || fail "No message bus"
    export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
    busPid=${bus##*$'\n'}
    # Without Bluetooth, whose monitor needs a login manager that a machine without systemd lacks: the session
    # manager quits when that is missing.
    local config=$folder/config/wireplumber/bluetooth.lua.d
    mkdir -p "$config"
    echo 'bluez_monitor.enabled = false' >"$config/80-off.lua"
    pipewire >"$folder/pipewire.log" 2>&1 &
    # The session manager quits, too, where the server is not yet there to connect to.
    timeout 10 bash -c 'until [[ -S $XDG_RUNTIME_DIR/pipewire-0 ]]; do sleep 0.05; done' ||
        fail "The sound server did not start: $(cat "$folder/pipewire.log")"
    XDG_CONFIG_HOME=$folder/config wireplumber >"$folder/wireplumber.log" 2>&1 &
    pipewire-pulse >"$folder/pipewire-pulse.log" 2>&1 &
    timeout 10 bash -c 'until pactl info >/dev/null 2>&1; do sleep 0.1; done' || fail "The sound server did not start"
    pactl load-module module-null-sink sink_name=heard rate=48000 >/dev/null
    # The default is kept by the session manager, which may not have started yet.
    timeout 10 bash -c 'until pactl set-default-sink heard 2>/dev/null; do sleep 0.1; done' ||
        fail "The sound server took no default output: $(cat "$folder/wireplumber.log")"
}

start_pulseaudio() {
    export PULSE_RUNTIME_PATH=$folder/run PULSE_SERVER=unix:$folder/run/native
    mkdir -p "$PULSE_RUNTIME_PATH"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        -L "module-native-protocol-unix socket=$folder/run/native auth-anonymous=1" \
        -L "module-null-sink sink_name=heard rate=48000 format=float32le" >"$folder/pulse.log" 2>&1 &
    timeout 10 bash -c 'until pactl info >/dev/null 2>&1; do sleep 0.1; done' || fail "The sound server did not start"
}

busPid=
trap 'kill $(jobs -p) $busPid 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$folder"' EXIT
case $server in
pipewire) start_pipewire ;;
pulseaudio) start_pulseaudio ;;
*) export SDL_DISKAUDIOFILE=/dev/null ;;
esac
isHeard=false
if [[ $server == pipewire || $server == pulseaudio ]]; then
    isHeard=true
    # Each block's time by the system clock comes with it, so that the recording can be set beside the log.
    ffmpeg -hide_banner -loglevel info -f pulse -sample_rate 48000 -channels 2 -fragment_size 960 \
        -i heard.monitor -copyts -af ashowinfo -ac 1 -f f32le -y "$folder/heard.raw" 2>"$folder/blocks" &
    recorder=$!
    sleep 1
fi
driver=$server
[[ $isHeard == false ]] || driver=pulseaudio

SDL_AUDIODRIVER=$driver "$game" --data-dir "$folder/data" --size 1280x720 --level "$level" \
    --difficulty "$difficulty" --buttons --log "$folder/log" >"$folder/output" 2>&1 &
running=$!
window=$("$probe" window --title Tovrask --seconds 60) || fail "No window appeared"
"$probe" keys --plan "$folder/part" --log "$folder/log" --window "$window" || fail "The keys could not be pressed on time"
# Once the game has judged a note beyond the part, or the song has ended, it has judged all of the part's.
partJudged() {
    awk -v end="$partEnd" '/CompletedSongEvent/ || (/^info: Judged for player 0: / && $6 + 0 > end + 0) { found = 1 }
        END { exit !found }' "$folder/log"
}
tries=0
until partJudged; do
    ((++tries <= 300)) || fail "The game judged no note after the part's end at $partEnd s"
    sleep 0.1
done
kill $running
wait $running || true
if [[ $isHeard == true ]]; then
    kill -INT $recorder
    wait $recorder || true
fi
! grep -E '^(error|exception):' "$folder/log" || fail "The log has errors"

sound=$(dirname "$game")/baked/songs/$level/song.ogg
[[ $isHeard == false ]] || ffmpeg -loglevel error -i "$sound" -ac 1 -ar 48000 -f f32le "$folder/song.raw"

# Debian's own Python, which has the numerical library of the packages.
/usr/bin/python3 - "$folder" "$isHeard" "$partEnd" <<'EOF'
import re, sys
import numpy as np

folder, isHeard, partEnd = sys.argv[1], sys.argv[2] == "true", float(sys.argv[3])
rate = 48000
# Of the part's first and last stretch the clock's place is compared.
stretch = 10
# The part's notes: those due early enough for their keys to have been pressed, however late, and let go in it.
latestAnswer = 0.05
lastNote = partEnd - latestAnswer
# The song clock against the sound heard, at the end against the start; and each answered note.
longestDrift = 0.002

log = open(f"{folder}/log").read()
joins = re.findall(r"joins its sound at ([\d.]+) s, at ([\d.]+) s", log)
if not joins:
    sys.exit("The song clock never joined its sound")
clock, moment = map(float, joins[0])
# A stall beyond what the game catches up (the first frames of a level whose shaders the graphics driver has not
# compiled before, say) drops time, and the song clock rightly joins its sound again in the update after it.
stallLine = r"The game stalled: [\d.]+ s since the last update, of which ([\d.]+) s are dropped, at ([\d.]+) s"
stalls = [(float(dropped), float(at)) for dropped, at in re.findall(stallLine, log)]


def AfterStall(joinMoment):
    return next((dropped for dropped, at in stalls if at - 0.3 <= joinMoment <= at + 0.05), None)


rejoins = [(float(at), float(when), AfterStall(float(when))) for at, when in joins[1:]]
# Free flight is steered, and its notes are caught by where the ship flies, whenever it gets there.
planned = {tuple(line.split()[:3]): float(line.split()[4]) / 1000 for line in open(f"{folder}/planned")
           if line.split()[1] != "PickupAir" and float(line.split()[0]) <= lastNote}
judged = [line.split() for line in re.findall(r"^info: Judged for player 0: (.*)$", log, re.M)]
answered = [(float(time), verdict, float(error) / 1000, planned.get((time, kind, lane)))
            for time, kind, lane, verdict, error in judged if kind != "PickupAir" and float(time) <= lastNote]
if len(planned) < 200:
    sys.exit(f"Only {len(planned)} notes were answered")
if len(answered) != len(planned) or any(late is None for *_, late in answered):
    sys.exit(f"The window judged {len(answered)} notes, the playtest answered {len(planned)}, not all the same")
times = np.array([time for time, *_ in answered])
# How far the song clock is ahead of the machine's, by each answered note: its error less how late it was answered.
lead = np.array([error - late for _, _, error, late in answered])
first, last = times[0] + stretch, times[-1] - stretch
if last - first < 60:
    sys.exit("The part is too short to tell a drift")


def Heard(position):
    """How much later the song's sound at this position is heard than the clock's join foretold, in seconds."""
    start = int(np.interp(moment + position - clock, stamps, frames))
    piece = heard[start:start + 4 * rate]
    lo = int((position - 0.5) * rate)
    window = song[lo:lo + 5 * rate]
    n = 1 << int(np.ceil(np.log2(len(window) + len(piece))))
    correlation = np.fft.irfft(np.fft.rfft(window, n) * np.conj(np.fft.rfft(piece, n)), n)
    best = int(np.argmax(correlation[:len(window) - len(piece)]))
    # The recording's sample `start` is the song's sample `lo + best`.
    return HeardAt(start) - (moment + (lo + best) / rate - clock)


def Stretch(centre):
    near = np.abs(times - centre) <= stretch
    return np.median(lead[near])


if isHeard:
    heard = np.fromfile(f"{folder}/heard.raw", np.float32)
    song = np.fromfile(f"{folder}/song.raw", np.float32)
    # When each recorded frame was heard, by the system clock: a straight line through the times at which the
    # recorder took the blocks of the four seconds about it, which are uneven by a millisecond or so. A sound
    # server that falls behind on a busy machine plays its output later from then on, so one line for the whole
    # recording would not do.
    stamps, counts = [], []
    for pts, samples in re.findall(r"pts:(\d+) .*?nb_samples:(\d+)", open(f"{folder}/blocks").read()):
        stamps.append(int(pts) / rate)
        counts.append(int(samples))
    stamps = np.array(stamps)
    frames = np.concatenate(([0], np.cumsum(counts)[:-1]))

    def HeardAt(frame):
        near = np.abs(frames - frame) <= 2 * rate
        secondsPerFrame, firstTime = np.polyfit(frames[near], stamps[near], 1)
        return firstTime + frame * secondsPerFrame

    steady = frames > 2 * rate
    outputPpm = (1 / (np.polyfit(frames[steady], stamps[steady], 1)[0] * rate) - 1) * 1e6
    print(f"The sound heard runs {outputPpm:+.0f} ppm against the machine's clock over the whole recording")

for late in 0.03, 0.05:
    verdicts = [verdict for _, verdict, _, planned in answered if abs(planned - late) < 0.01]
    print(f"Answered {1000 * late:.0f} ms late: {len(verdicts)} notes, "
          + ", ".join(f"{verdicts.count(v)} {v}" for v in sorted(set(verdicts))))
print(f"The song clock joined its sound {len(joins)} times"
      + "".join(f", at {at:.3f} s" + (f" after a stall that dropped {1000 * dropped:.0f} ms" if dropped is not None else "")
                for at, _, dropped in rejoins))
parts = np.linspace(first, last, 6)
drifts = []
for centre in parts:
    ahead = Stretch(centre)
    behind = Heard(centre) if isHeard else 0
    drifts.append(ahead + behind)
    print(f"  at {centre:6.1f} s: the song clock {1000 * ahead:+6.2f} ms ahead of the machine's"
          + (f", the sound heard {1000 * behind:+6.2f} ms after the clock's join foretold" if isHeard else ""))
drift = drifts[-1] - drifts[0]
print(f"The song clock against the {'sound heard' if isHeard else 'machine'}: "
      f"{1000 * drift:+.2f} ms from {parts[0]:.0f} to {parts[-1]:.0f} s ({1e6 * drift / (parts[-1] - parts[0]):+.0f} ppm)")
failures = []
if abs(drift) > longestDrift:
    failures.append(f"The song clock drifted {1000 * drift:+.2f} ms against the sound")
unexplained = [at for at, _, dropped in rejoins if dropped is None]
if unexplained:
    failures.append(f"The song clock joined its sound again without a stall at "
                    + ", ".join(f"{at:.3f} s" for at in unexplained) + " of the song")
# PERFECT ends 10 ms after 30 ms late and 10 ms before 50. A note answered nearer its end than a key may be made
# late (where one key answers two notes a few milliseconds apart) may fall on either side of it.
perfectEnd, latestKey = 0.04, 0.005
judged = [note for note in answered if abs(note[3] - perfectEnd) > latestKey]
if len(judged) < len(answered):
    print(f"{len(answered) - len(judged)} notes answered within {1000 * latestKey:.0f} ms of where PERFECT ends "
          "are not judged")
wrong = [f"{time:.3f} {1000 * late:.0f} ms late: {verdict} {1000 * error:+.1f}"
         for time, verdict, error, late in judged if (verdict == "PERFECT") != (late < perfectEnd)]
if wrong:
    failures.append(f"{len(wrong)} notes were judged PERFECT where they should not, or not where they should: "
                    + ", ".join(wrong[:10]))
if failures:
    sys.exit("\n".join(failures))
EOF
