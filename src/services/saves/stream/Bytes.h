#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vornhalt::Saves {

static_assert(std::endian::native == std::endian::little, "Saves are little-endian");

/// Raised by bytes that are damaged, or that hold something other than what was asked for.
class StreamError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Takes values off the front of some bytes, and throws at their end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    std::string_view Rest() const { return rest; }
    std::string_view Take(std::size_t count);

    /// A number or an enumeration.
    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    /// UTF-8 behind its length, which is written seven bits to a byte.
    std::string ReadString();
    /// One letter of UTF-8.
    std::string ReadLetter();

private:
    std::string_view rest;
};

/// The reverse.
struct ByteWriter {
    template <class... T>
    void Write(T... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    void WriteString(std::string_view text);

    std::string bytes;
};

} // namespace Vornhalt::Saves
