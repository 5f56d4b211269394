/*
 * Reads and writes the smallest pieces of a stream. The reader shortens its view by what it takes,
 * so the order of calls must be the order of the bytes.
 */
#include "services/saves/stream/Bytes.h"

#include <algorithm>
#include <cstdint>

namespace Vornhalt::Saves {
namespace {

constexpr int bitsPerLengthByte = 7;
constexpr int mostLengthBytes = 5;
constexpr unsigned lengthGoesOn = 1 << bitsPerLengthByte;

} // namespace

std::string_view ByteReader::Take(std::size_t count) {
    if (count > rest.size())
        throw StreamError("The stream ends early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::string ByteReader::ReadString() {
    std::uint64_t length = 0;
    for (int index = 0; index < mostLengthBytes; ++index) {
        const std::uint64_t byte = Read<std::uint8_t>();
        // The lowest seven bits come first: the bytes 172 and 2 give 44 + 2 * 128 = 300.
        length |= byte % lengthGoesOn << index * bitsPerLengthByte;
        if (byte < lengthGoesOn)
            return std::string(Take(length));
    }
    throw StreamError("The length of a text has no end");
}

std::string ByteReader::ReadLetter() {
    // Peeks through a copy, so nothing is taken yet. The leading ones of the first byte give the
    // letter's length: 0xE2 has three, while ASCII has none and takes one byte.
    const auto first = ByteReader(rest).Read<std::uint8_t>();
    return std::string(Take(std::max(std::countl_one(first), 1)));
}

void ByteWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= lengthGoesOn; length /= lengthGoesOn)
        Write(static_cast<std::uint8_t>(length | lengthGoesOn));
    Write(static_cast<std::uint8_t>(length));
    bytes += text;
}

} // namespace Vornhalt::Saves
