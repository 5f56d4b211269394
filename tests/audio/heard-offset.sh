#!/usr/bin/env bash
# How much later a song is heard than its clock says: plays First Light in a window under Xvfb into a sound
# server of its own with a silent output, records what that output plays, and finds the song in the recording.
#   heard-offset.sh PROGRAM [RUNS]
# Prints a line a run: the milliseconds by which the recording is behind the song clock. What remains once the
# engine has taken off what it knows of is the sound server's own latency, which the calibration is for.
# Needs pulseaudio, pulseaudio-utils, ffmpeg, xvfb, python3-numpy.
set -euo pipefail
program=$(realpath "$1")
runs=${2:-3}
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$folder"' EXIT
content=$(dirname "$program")/baked/songs/first-light/song.ogg

export PULSE_RUNTIME_PATH=$folder/run PULSE_SERVER=unix:$folder/run/native
mkdir -p "$PULSE_RUNTIME_PATH"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    -L "module-native-protocol-unix socket=$folder/run/native auth-anonymous=1" \
    -L "module-null-sink sink_name=heard rate=48000 format=float32le" >"$folder/pulse.log" 2>&1 &
timeout 10 bash -c 'until pactl info >/dev/null 2>&1; do sleep 0.1; done'
ffmpeg -loglevel error -i "$content" -ac 1 -ar 48000 -f f32le "$folder/song.raw"

for run in $(seq "$runs"); do
    # Each frame's time by the system clock comes with it, so that the recording can be set beside the log.
    ffmpeg -hide_banner -loglevel info -f pulse -sample_rate 48000 -channels 2 -fragment_size 960 \
        -i heard.monitor -copyts -af ashowinfo -ac 1 -f f32le -y "$folder/heard.raw" 2>"$folder/frames" &
    recorder=$!
    sleep 1
    SDL_AUDIODRIVER=pulseaudio timeout 60 xvfb-run -a "$program" --level first-light --difficulty Easy \
        --data-dir "$folder/data$run" --log "$folder/log$run" >"$folder/output" 2>&1 &
    game=$!
    timeout 60 bash -c "until grep -qs 'The song clock joins its sound' '$folder/log$run'; do sleep 0.2; done"
    sleep 6
    # What the server says that it holds of the game's sound: its buffer and the output's own latency.
    pactl list sink-inputs | grep -E 'Buffer Latency|Sink Latency' | tr -s ' \t' ' ' | paste -sd ';' |
        sed "s/^/run $run: the server holds/"
    sleep 6
    kill -INT $game 2>/dev/null || true
    wait $game || true
    kill -INT $recorder
    wait $recorder || true
    python3 - "$folder" "$run" <<'EOF'
import re, sys
import numpy as np
folder, run = sys.argv[1], sys.argv[2]
rate = 48000
log = open(f"{folder}/log{run}").read()
# The last time that the clock joined its sound: the first may come before the sound is heard at all.
joins = re.findall(r"joins its sound at ([\d.]+) s, at ([\d.]+) s", log)
clock, moment = map(float, joins[-1])
print(f"run {run}: the clock joined its sound {len(joins)} times, the last at {clock:.6f} s")
# The first frame's time, from all of them: each is the recorder's estimate, and the median is steady.
stamps, counts = [], []
for pts, samples in re.findall(r"pts:(\d+) .*?nb_samples:(\d+)", open(f"{folder}/frames").read()):
    stamps.append(int(pts) / rate)
    counts.append(int(samples))
first = np.median(np.array(stamps) - np.concatenate(([0], np.cumsum(counts)[:-1])) / rate)
heard = np.fromfile(f"{folder}/heard.raw", np.float32)
song = np.fromfile(f"{folder}/song.raw", np.float32)
# Four seconds of the recording from a second after the clock joined the sound, found in the song.
start = int((moment + 1 - first) * rate)
piece = heard[start:start + 4 * rate]
around = int((clock + 1) * rate)
lo = max(0, around - rate)
window = song[lo:around + 5 * rate]
n = 1 << int(np.ceil(np.log2(len(window) + len(piece))))
correlation = np.fft.irfft(np.fft.rfft(window, n) * np.conj(np.fft.rfft(piece, n)), n)[:len(window) - len(piece)]
best = int(np.argmax(correlation))
# The recording's sample `start` is the song's sample `lo + best`.
songAtStart = (lo + best) / rate
heardAt = first + start / rate
clockAt = moment + (songAtStart - clock)
strength = correlation[best] / (np.linalg.norm(piece) * np.linalg.norm(window[best:best + len(piece)]) + 1e-12)
print(f"run {run}: heard {1000 * (heardAt - clockAt):.1f} ms after the song clock (match {strength:.2f})")
EOF
done
