/*
 * Picks a font face for each letter from a chain of files, regular or bold. Loading only checks
 * that the files are named and exist; `Face` opens them when a search reaches them. The default
 * font and the language are shared through one global.
 */
#include "engine/text/Font.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/host/Application.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

struct FontDefaults {
    Ref<Font> font;
    std::string language = Application::Language();
};

} // namespace

ENGINE_REGISTER(Font);

Font& Font::Default() {
    Ref<Font>& font = Global<FontDefaults>().font;
    if (!font)
        font = Assets::Load<Font>("fonts/Default");
    return *font;
}

const std::string& Font::Language() {
    return Global<FontDefaults>().language;
}

void Font::SetLanguage(std::string tag) {
    Global<FontDefaults>().language = std::move(tag);
}

void Font::Describe(Fields& fields) {
    fields("regular", chains[0].files);
    fields("bold", chains[1].files);
}

FontFace& Font::FaceFor(char32_t letter, bool isBold) {
    // False selects the regular chain and true the bold one, matching `Describe`.
    Chain& chain = chains[isBold];
    for (std::size_t i = 0; i < chain.files.size(); ++i)
        if (FontFace& face = Face(chain, i); face.Has(letter))
            return face;
    // No face has the letter, so every file of the chain is open by now. `OnLoaded` has ruled out
    // an empty chain.
    return Face(chain, 0);
}

void Font::OnLoaded() {
    for (const Chain& chain : chains) {
        if (chain.files.empty())
            throw std::invalid_argument("A font needs a regular and a bold file");
        for (const std::string& file : chain.files)
            if (!ContentFiles::Exists(file))
                throw std::invalid_argument("There is no font file \"" + file + "\"");
    }
}

FontFace& Font::Face(Chain& chain, std::size_t index) {
    // `opened` mirrors the start of `files`, so its size is the index of the next file to open.
    while (chain.opened.size() <= index)
        chain.opened.push_back(&FontFace::Open(chain.files.at(chain.opened.size())));
    return *chain.opened[index];
}

} // namespace Engine
