#pragma once

#include "engine/content/Asset.h"

namespace Engine {

class FontFace;

/// Font files to try in turn for each letter, one chain for regular text and one for bold. A file is opened
/// only when a letter gets as far as it.
class Font final : public Asset {
public:
    /// "fonts/Default".
    static Font& Default();

    /// The language of what is shown, as a tag: "ja" and "zh-Hans" draw some of the same letters differently.
    /// It starts as the device's, and applies to texts that are set afterwards.
    static const std::string& Language();
    static void SetLanguage(std::string tag);

    void Describe(Fields& fields) override;

    /// The face that sets the height of a line.
    FontFace& MainFace() { return Face(chains[0], 0); }
    /// The first face that has the letter, or else the first of all.
    FontFace& FaceFor(char32_t letter, bool isBold);

private:
    struct Chain {
        std::vector<std::string> files;
        std::vector<FontFace*> opened;
    };

    void OnLoaded() override;
    static FontFace& Face(Chain& chain, std::size_t index);

    Chain chains[2];
};

} // namespace Engine
