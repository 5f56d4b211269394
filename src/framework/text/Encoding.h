#pragma once

#include <bit>
#include <string>
#include <string_view>

/// Between the game's UTF-8 text and the bytes of other encodings. What cannot be decoded becomes U+FFFD.
namespace Vornhalt::Encoding {

/// Little-endian, without a byte-order mark.
std::string EncodeUtf16(std::string_view text);
std::string DecodeUtf16(std::string_view bytes, std::endian order = std::endian::little);

/// Decodes by the byte-order mark, which is dropped. Without one the bytes are UTF-8 already.
std::string DecodeMarked(std::string_view bytes);

} // namespace Vornhalt::Encoding
