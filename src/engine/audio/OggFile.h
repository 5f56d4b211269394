#pragma once

#include <filesystem>
#include <optional>

/// What the game checks in an Ogg Vorbis file itself: the pages that it is made of, each of which carries a
/// checksum, and the three headers of its sound.
namespace Engine::OggFile {

/// Whether the file begins as an Ogg file does. False when it cannot be read.
bool IsOgg(const std::filesystem::path& file);

/// Throws a `std::runtime_error` when the headers at the start of its sound cannot be read, before anything
/// else opens it: libsndfile 1.2.0 keeps memory of each file that fails it there.
void CheckHeaders(const std::filesystem::path& file);

/// Where, in seconds into its sound, the first page ends after which a page is damaged or missing; none when
/// every page is whole, and for a file that cannot be read.
std::optional<double> FindDamage(const std::filesystem::path& file);

} // namespace Engine::OggFile
