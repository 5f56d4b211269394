# Writes a chart of all four difficulties from where the sounds of a song start: the onsets, in seconds, one a
# line in the first field, as `tovrask-charts --onsets` writes them. The song's first beat is at 0 s and its
# tempo is `bpm`; `end` is the chart's EndTime, 0.5 s or more before the sound ends.
#
#     tovrask-charts --onsets song.ogg | awk -f chart.awk -v bpm=140 -v end=141.136 > chart.xml
#
# A note stands on each onset that lies within `reach` seconds (0.02 unless given) of a sixteenth, at the time
# of that sixteenth, so that the notes keep the beat and land on the sound. Onsets off the grid are left out.
# The grid is shifted by the few milliseconds that the onsets lie off it all along.
# Each difficulty takes onsets only on its own steps of the beat, and keeps a least gap from one note to the
# next; the taps walk left, middle, right. No note lies in the first 5.75 s, while the ship flies in and the
# song's name is shown, nor in the last 1 s before `end`.

BEGIN {
    if (bpm <= 0 || end <= 0) {
        print "chart.awk: give the tempo and the end, -v bpm=... -v end=..." > "/dev/stderr"
        exit 1
    }
    if (reach == "") reach = 0.02
    sixteenth = 15 / bpm
    beat = 60 / bpm
    first = 5.75
    last = end - 1
    # The lists in the order that the chart holds them: the step of the beat, in sixteenths, that a note may
    # stand on, and the least gap from one note to the next, in seconds.
    split("_beginner _easy _medium _hard", list, " ")
    steps["_beginner"] = 4; gap["_beginner"] = 2 * beat
    steps["_easy"] = 4;     gap["_easy"] = beat
    steps["_medium"] = 2;   gap["_medium"] = beat / 2 > 0.25 ? beat / 2 : 0.25
    # A zone comes round every third note: three gaps hold its 0.35 s.
    steps["_hard"] = 1;     gap["_hard"] = sixteenth > 0.125 ? sixteenth : 0.125
}

$1 ~ /^[0-9.]+$/ { onset[++onsetCount] = $1 + 0 }

# Where the onsets lie about the sixteenths, in seconds: the shift that puts the most of them within `reach` of
# one, each counting the less the farther it lies from its line, so that of the shifts that catch as many the
# one in their middle is taken. A first beat cut a few milliseconds early or late moves the grid with it.
function Shift(    i, b, bins, width, d, sum, best, shift) {
    bins = int(sixteenth / 0.001)
    width = int(reach / 0.001)
    for (b = 0; b < bins; ++b) hits[b] = 0
    for (i = 1; i <= onsetCount; ++i) {
        d = onset[i] - sixteenth * int(onset[i] / sixteenth)
        hits[int(d / 0.001) % bins]++
    }
    best = -1
    for (b = 0; b < bins; ++b) {
        sum = 0
        for (d = -width; d <= width; ++d) sum += hits[(b + d + bins) % bins] * (1 - (d < 0 ? -d : d) / (width + 1))
        if (sum > best) { best = sum; shift = b * 0.001 }
    }
    return shift > sixteenth / 2 ? shift - sixteenth : shift
}

# The sixteenths that an onset lies near, in order, as `onGrid[1..count]`.
function PlaceOnGrid(    i, position, distance) {
    shift = Shift()
    for (i = 1; i <= onsetCount; ++i) {
        position = int((onset[i] - shift) / sixteenth + 0.5)
        distance = onset[i] - shift - position * sixteenth
        if (distance * distance <= reach * reach && !(position in taken)) {
            taken[position] = 1
            onGrid[++count] = position
        }
    }
}

function Notes(name,    i, time, previous, zone, notes) {
    previous = -1e9
    zone = 0
    notes = ""
    for (i = 1; i <= count; ++i) {
        time = shift + onGrid[i] * sixteenth
        if (onGrid[i] % steps[name] != 0 || time < first || time > last || time - previous < gap[name] - 1e-9)
            continue
        notes = notes sprintf("      <Note time=\"%.3f\" type=\"Pickup\" subLane=\"Lane%d\" color=\"%d\"/>\n",
                              time, zone, 70 + zone)
        previous = time
        zone = (zone + 1) % 3
    }
    return notes
}

END {
    if (bpm <= 0 || end <= 0)
        exit 1
    PlaceOnGrid()
    printf "<ModesInTimeContainer StartTime=\"0\" EndTime=\"%.3f\" TransitionIntoSongAt=\"0\">\n", end
    print "  <ModesInTime>"
    print "    <Section startTime=\"0\"><mode modeType=\"List\"/></Section>"
    print "  </ModesInTime>"
    print "  <StrumPattern>"
    for (i = 1; i <= 4; ++i)
        printf "    <%s>\n%s    </%s>\n", list[i], Notes(list[i]), list[i]
    print "  </StrumPattern>"
    print "</ModesInTimeContainer>"
}
