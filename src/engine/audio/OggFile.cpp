#include "engine/audio/OggFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <ogg/ogg.h>
#include <stdexcept>
#include <string_view>
#include <vorbis/codec.h>

namespace Engine::OggFile {
namespace {

constexpr std::size_t readBytes = 64 * 1024;
constexpr std::string_view pageMark = "OggS";
/// The start of a Vorbis identification header, and where in it the frames a second are written.
constexpr std::string_view vorbisMark = "\x01vorbis";
constexpr std::size_t rateOffset = 12;
constexpr int vorbisHeaders = 3;

/// The pages of a file, in order. libogg finds each by its mark and checks its checksum; where bytes must be
/// passed over to find the next whole page, the file is damaged.
class Pages {
public:
    enum class Next { Page, Damaged, End };

    explicit Pages(const std::filesystem::path& file) : input(file, std::ios::binary) {
        ogg_sync_init(&sync);
    }
    Pages(const Pages&) = delete;
    ~Pages() { ogg_sync_clear(&sync); }

    Next Read(ogg_page& page) {
        for (;;) {
            const int found = ogg_sync_pageout(&sync, &page);
            if (found > 0)
                return Next::Page;
            if (found < 0)
                return Next::Damaged;
            if (!Fill())
                // Bytes left over at the end are a last page that was cut off.
                return sync.fill > sync.returned ? Next::Damaged : Next::End;
        }
    }

private:
    bool Fill() {
        char* buffer = ogg_sync_buffer(&sync, readBytes);
        if (!buffer)
            return false;
        input.read(buffer, readBytes);
        const std::streamsize count = input.gcount();
        ogg_sync_wrote(&sync, static_cast<long>(count));
        return count > 0;
    }

    std::ifstream input;
    ogg_sync_state sync{};
};

/// One logical stream of the file, which takes its pages and gives its packets.
class Stream {
public:
    explicit Stream(int serial) { ogg_stream_init(&state, serial); }
    Stream(const Stream&) = delete;
    ~Stream() { ogg_stream_clear(&state); }

    ogg_stream_state state{};
};

/// What the headers of a Vorbis sound fill in.
class Headers {
public:
    Headers() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    Headers(const Headers&) = delete;
    ~Headers() {
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    bool Read(ogg_packet& packet) { return vorbis_synthesis_headerin(&info, &comment, &packet) == 0; }

private:
    vorbis_info info{};
    vorbis_comment comment{};
};

std::string_view BodyOf(const ogg_page& page) {
    return {reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len)};
}

/// Frames a second of the Vorbis sound that a first page begins; none for another kind of stream.
std::optional<long> VorbisRate(const ogg_page& page) {
    const std::string_view body = BodyOf(page);
    if (!body.starts_with(vorbisMark) || body.size() < rateOffset + 4)
        return std::nullopt;
    long rate = 0;
    for (std::size_t i = 0; i < 4; ++i)
        rate |= static_cast<long>(static_cast<unsigned char>(body[rateOffset + i])) << (8 * i);
    return rate;
}

[[noreturn]] void FailHeaders(std::string_view where) {
    throw std::runtime_error("The file is damaged " + std::string(where) +
                             ", so that its sound cannot be read; make it again from its source");
}

} // namespace

bool IsOgg(const std::filesystem::path& file) {
    std::array<char, pageMark.size()> start{};
    std::ifstream input(file, std::ios::binary);
    input.read(start.data(), start.size());
    return input && std::string_view(start.data(), start.size()) == pageMark;
}

void CheckHeaders(const std::filesystem::path& file) {
    Pages pages(file);
    ogg_page page;
    if (pages.Read(page) != Pages::Next::Page || !ogg_page_bos(&page))
        FailHeaders("in its first page");
    // Another kind of sound in an Ogg file is left to libsndfile.
    if (!VorbisRate(page))
        return;
    Stream stream(ogg_page_serialno(&page));
    ogg_stream_pagein(&stream.state, &page);
    Headers headers;
    ogg_packet packet;
    // The first header fills the first page alone.
    if (ogg_stream_packetout(&stream.state, &packet) != 1 || !headers.Read(packet) ||
        ogg_stream_packetpeek(&stream.state, nullptr) != 0)
        FailHeaders("in its first page");
    for (int read = 1; read < vorbisHeaders;) {
        const int out = ogg_stream_packetout(&stream.state, &packet);
        if (out < 0)
            FailHeaders("in its headers");
        if (out > 0) {
            if (!headers.Read(packet))
                FailHeaders("in its headers");
            ++read;
            continue;
        }
        const Pages::Next next = pages.Read(page);
        if (next != Pages::Next::Page)
            FailHeaders(next == Pages::Next::End ? "where its headers are cut off" : "in its headers");
        ogg_stream_pagein(&stream.state, &page);
    }
}

std::optional<double> FindDamage(const std::filesystem::path& file) {
    Pages pages(file);
    ogg_page page;
    if (pages.Read(page) != Pages::Next::Page)
        return std::nullopt;
    const int serial = ogg_page_serialno(&page);
    const std::optional<long> rate = VorbisRate(page);
    if (!rate || *rate <= 0)
        return std::nullopt;
    long nextPage = ogg_page_pageno(&page) + 1;
    ogg_int64_t lastFrame = 0;
    for (;;) {
        const Pages::Next next = pages.Read(page);
        if (next == Pages::Next::End)
            return std::nullopt;
        if (next == Pages::Next::Damaged)
            break;
        if (ogg_page_serialno(&page) != serial)
            continue;
        if (ogg_page_pageno(&page) != nextPage++)
            break;
        // A page on which no packet ends has no position of its own.
        lastFrame = std::max(lastFrame, ogg_page_granulepos(&page));
    }
    return static_cast<double>(lastFrame) / static_cast<double>(*rate);
}

} // namespace Engine::OggFile
