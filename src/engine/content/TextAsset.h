#pragma once

#include "engine/content/Asset.h"

namespace Engine {

/// A ".txt", ".json", ".srt" or ".mid" file, byte for byte.
class TextAsset final : public Asset {
public:
    void Import(const std::string& path) override;

    std::string bytes;
    /// The content file that they were read from, for messages about them.
    std::string file;
};

} // namespace Engine
