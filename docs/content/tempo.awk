# Finds the tempo of a song and its first beat from where its sounds start: the onsets, in seconds, one a line
# in the first field, as aubioonset writes them. It fits a grid of sixteenths to them: of every tempo from
# `slowest` to `fastest` beats a minute (80 to 160 unless given) and every phase, the one that puts the most
# onsets on the grid and on its beats, counting as on it an onset within `reach` seconds of a line (0.02), less
# those that would lie that near a grid of its density by chance. A faster grid always catches more, so the
# tempo is looked for within one doubling only; music that moves at twice or half of what is found is of that
# tempo. Where twice the tempo found could be the beat too (200 beats a minute or less), it says so: which of the
# two the music's beat is, `tovrask-charts` tells by the drum and the bass.
#
# Which of the four sixteenths of a beat is the beat is told by the low sounds, the drum and the bass: a
# second file gives the onsets of the song with its high sounds filtered off. Without it, the sixteenth on
# which most onsets lie is taken.
#
#     awk -f tempo.awk onsets.txt low-onsets.txt
#     139.980 beats a minute; the first beat at -0.060 s; 92 % of the onsets on sixteenths
#
# The first beat given is the last at or before the first onset; it lies before 0 when the song starts on a
# sixteenth before a beat. With `-v tempo=140` it is found for that tempo, which is not looked for then.

BEGIN {
    if (slowest == "") slowest = 80
    if (fastest == "") fastest = 160
    if (reach == "") reach = 0.02
    bin = 0.001
}

$1 !~ /^[0-9.]+$/ { next }
FILENAME == ARGV[1] { onset[++count] = $1 + 0 }
FILENAME != ARGV[1] { low[++lowCount] = $1 + 0 }

# The onsets, each in the bin of its distance past the last line of a grid of that step, in `bins` bins.
function Fold(step, bins,    i, b) {
    for (b = 0; b < bins; ++b) hits[b] = 0
    for (i = 1; i <= count; ++i) {
        b = int((onset[i] - step * int(onset[i] / step)) / bin)
        hits[b < bins ? b : bins - 1]++
    }
}

# The number of onsets within `reach` of a grid of that step, at the best phase; sets `phase`. When `closely`,
# each counts the less the farther it lies from its line, so that of tempos that catch the same onsets the one
# that lies nearest them scores best.
function OnGrid(step, closely,    bins, width, b, j, sum, best) {
    bins = int(step / bin)
    Fold(step, bins)
    width = int(reach / bin)
    sum = 0
    for (b = -width; b <= width; ++b) sum += hits[(b + bins) % bins]
    best = -1
    for (b = 0; b < bins; ++b) {
        if (closely) {
            sum = 0
            for (j = -width; j <= width; ++j) sum += hits[(b + j + bins) % bins] * (1 - (j < 0 ? -j : j) / (width + 1))
        }
        if (sum > best) { best = sum; phase = b * bin }
        if (!closely) sum += hits[(b + width + 1) % bins] - hits[(b - width + bins) % bins]
    }
    return best
}

# How far the onsets stand out on a grid of that step, beyond the chance of its density.
function Excess(step, closely) {
    return OnGrid(step, closely) - count * 2 * reach / step * (closely ? 0.5 : 1)
}

# How far they stand out on the sixteenths of this tempo and on its beats: a steady pulse of three sixteenths
# of a slower tempo lies on all of its sixteenths too, but on a quarter of its beats.
function Score(bpm, closely) {
    return Excess(15 / bpm, closely) + Excess(60 / bpm, closely)
}

# The tempo between `from` and `to`, in steps of `by`, that scores best.
function BestTempo(from, to, by, closely,    bpm, score, best, found) {
    best = -count
    for (bpm = from; bpm <= to + by / 2; bpm += by) {
        score = Score(bpm, closely)
        if (score > best) { best = score; found = bpm }
    }
    return found
}

END {
    if (count < 16) {
        print "tempo.awk: too few onsets to find a tempo in (" count ")" > "/dev/stderr"
        exit 1
    }
    bpm = tempo
    if (bpm <= 0) {
        bpm = BestTempo(slowest, fastest, 0.05, 0)
        bpm = BestTempo(bpm - 0.25, bpm + 0.25, 0.002, 1)
    }
    step = 15 / bpm
    onGrid = OnGrid(step)

    # Which of the four sixteenths of a beat is the beat: the one that holds the most low onsets.
    if (lowCount == 0)
        for (i = 1; i <= count; ++i) low[++lowCount] = onset[i]
    for (i = 1; i <= lowCount; ++i) {
        position = (low[i] - phase) / step
        sixteenth = int(position + 0.5)
        if (((position - sixteenth) * step) ^ 2 <= reach ^ 2)
            onBeat[(sixteenth % 4 + 4) % 4]++
    }
    beat = 0
    for (i = 1; i < 4; ++i)
        if (onBeat[i] > onBeat[beat]) beat = i
    # The beat at or before the first onset on the grid.
    firstSixteenth = int((onset[1] - phase) / step + 0.5)
    beatSixteenth = firstSixteenth - ((firstSixteenth - beat) % 4 + 4) % 4
    printf "%.3f beats a minute; the first beat at %.3f s; %d %% of the onsets on sixteenths\n",
        bpm, phase + beatSixteenth * step, 100 * onGrid / count
    if (2 * bpm <= 200)
        printf "or %.3f, if the music beats twice as fast: tovrask-charts tells which\n", 2 * bpm
}
