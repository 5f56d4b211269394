/*
 * Reads a MIDI file into tracks of events, failing with a `MediaError` at the first thing it
 * cannot accept. `Parse` checks the header and then cuts the file into chunks, and `ReadTrack`
 * turns each track chunk into events. Each chunk gets a reader of its own, so a wrong length
 * inside a track cannot run into the next one. All reading goes through `Take`, which checks the
 * bounds.
 */
#include "engine/media/MidiSequence.h"

#include "engine/media/MediaError.h"

#include <cstdint>
#include <string>

namespace Engine {
namespace {

using Kind = MidiEvent::Kind;

constexpr int topBit = 0x80;
constexpr int systemExclusiveStatus = 0xF0;
constexpr int escapeStatus = 0xF7;
constexpr int metaStatus = 0xFF;
constexpr int endOfTrackType = 0x2F;
constexpr int tempoType = 0x51;

[[noreturn]] void Fail(std::string_view problem) {
    throw MediaError("The MIDI file " + std::string(problem));
}

/// Takes bytes off the front of a view, and never more than it has.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    bool IsAtEnd() const { return rest.empty(); }
    // Reads from a copy, so this reader does not move; at the end it fails like any other read.
    int Peek() const { return ByteReader(rest).Byte(); }

    std::string_view Take(std::size_t count) {
        if (count > rest.size())
            Fail("is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    /// Big-endian.
    std::uint32_t Number(std::size_t byteCount) {
        std::uint32_t number = 0;
        for (const char byte : Take(byteCount))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return number;
    }

    int Byte() { return static_cast<int>(Number(1)); }

    int DataByte() {
        if (Peek() & topBit)
            Fail("has a status byte in the middle of an event");
        return Byte();
    }

    /// Seven bits a byte, in at most four.
    int VariableLengthNumber() {
        // Four bytes make 28 bits, which fit an `int`. The bytes 0x81 0x48 give 1 * 128 + 72 =
        // 200.
        int number = 0;
        for (int i = 0; i < 4; ++i) {
            const int byte = Byte();
            number = number << 7 | (byte & ~topBit);
            if (!(byte & topBit))
                return number;
        }
        Fail("has a number that is too long");
    }

private:
    std::string_view rest;
};

void ReadChannelEvent(ByteReader& reader, int status, MidiEvent& event) {
    // 0x93 gives kind 1 on channel 3, so the cast needs `Kind` to number the channel events from 0
    // in the order of their statuses.
    event.kind = static_cast<Kind>((status & ~topBit) >> 4);
    event.channel = status & 0x0F;
    const int first = reader.DataByte();
    if (event.kind == Kind::ProgramChange || event.kind == Kind::ChannelPressure) {
        event.value = first;
    } else if (event.kind == Kind::PitchBend) {
        // The low seven bits come first: 0x00 0x40 gives 8192.
        event.value = first | reader.DataByte() << 7;
    } else {
        event.number = first;
        event.value = reader.DataByte();
    }
}

void ReadMetaEvent(ByteReader& reader, MidiEvent& event) {
    event.number = reader.Byte();
    // Takes the whole payload, so the track continues after it even when its content is not used.
    ByteReader data(reader.Take(reader.VariableLengthNumber()));
    event.kind = event.number == tempoType ? Kind::Tempo : Kind::OtherMeta;
    if (event.kind != Kind::Tempo)
        return;
    event.value = static_cast<int>(data.Number(3));
    if (event.value == 0)
        Fail("has a tempo of 0");
}

std::vector<MidiEvent> ReadTrack(ByteReader reader) {
    std::vector<MidiEvent> events;
    // Stays 0 until a channel event comes, so a track that starts with a data byte fails below.
    int runningStatus = 0;
    while (!reader.IsAtEnd()) {
        // Events are kept even when their payload is dropped, because the next one counts its
        // ticks from them.
        MidiEvent& event = events.emplace_back();
        event.deltaTicks = reader.VariableLengthNumber();
        // A data byte here means that the last channel status still applies. It is only peeked at,
        // so it is still there to be read as data.
        const int status = reader.Peek() & topBit ? reader.Byte() : runningStatus;
        if (status == metaStatus) {
            ReadMetaEvent(reader, event);
            if (event.number == endOfTrackType)
                break;
        } else if (status == systemExclusiveStatus || status == escapeStatus) {
            event.kind = Kind::SystemExclusive;
            reader.Take(reader.VariableLengthNumber());
        } else if (status >= topBit && status < systemExclusiveStatus) {
            // Meta and system exclusive events leave this as it was.
            runningStatus = status;
            ReadChannelEvent(reader, status, event);
        } else {
            Fail("has an event without a valid status");
        }
    }
    return events;
}

} // namespace

MidiSequence MidiSequence::Parse(std::string_view bytes) {
    ByteReader file(bytes);
    if (file.Take(4) != "MThd")
        Fail("has no header");
    // Bytes in the header beyond the three numbers read here are ignored.
    ByteReader header(file.Take(file.Number(4)));
    if (header.Number(2) > 1)
        Fail("is of neither format 0 nor format 1");
    const std::size_t trackCount = header.Number(2);
    if (trackCount == 0)
        Fail("has no track");

    MidiSequence sequence;
    sequence.division = static_cast<int>(header.Number(2));
    // The top bit of the 16 marks another way of counting time: 480 passes, 0xE728 does not.
    if (sequence.division == 0 || sequence.division >> 8 & topBit)
        Fail("does not count its time in ticks a quarter note");
    // Chunks of other types are skipped without being counted. A file with fewer tracks than
    // promised fails as cut short, and anything after the last one is not read.
    while (sequence.tracks.size() < trackCount) {
        const bool isTrack = file.Take(4) == "MTrk";
        const ByteReader chunk(file.Take(file.Number(4)));
        if (isTrack)
            sequence.tracks.push_back(ReadTrack(chunk));
    }
    return sequence;
}

} // namespace Engine
