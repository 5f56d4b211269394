#pragma once

#include "framework/validation/PRDataAsset.h"

namespace Engine {
class TextAsset;
}

namespace Vornhalt {

namespace Globalizer {
enum class Language;
}

/// One video of the cutscenes.
struct FMVAsset {
    void Describe(Engine::Fields& fields);

    /// The file in Cutscenes/, without its ".mp4".
    std::string name;
    /// SRT text; unset for a video without subtitles.
    Ref<Engine::TextAsset> subtitles;
};

/// The cutscene videos in one language.
class FMVDefinition final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Nothing checks the files before they are played.
    static bool AssertFMVExists(std::string_view /*assetPath*/, std::string_view /*name*/) { return true; }

    Globalizer::Language Language{};
    /// Shown after the first-boot level.
    FMVAsset intro;
    /// The story's videos, in their order.
    std::vector<FMVAsset> fmv;
};

} // namespace Vornhalt
