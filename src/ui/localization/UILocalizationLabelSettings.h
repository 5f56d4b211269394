/*
 * Declares the font replacements as content: the settings hold groups, and each group joins a set
 * of languages to pairs of fonts. Callers use the static methods, which need no instance.
 */
#pragma once

#include "engine/text/Font.h"
#include "framework/Vocabulary.h"
#include "ui/localization/Globalizer.h"

#include <optional>

namespace Vornhalt {

/// Which fonts stand in for which in some languages.
class UILocalizationLabelSettings final : public Engine::Asset {
public:
    struct FontReplacement {
        // Compared by reference with the font that is asked about.
        Ref<Engine::Font> original;
        Ref<Engine::Font> replacement;

        void Describe(Engine::Fields& fields);
    };

    struct LanguageGroup {
        // A mask, so that one group can serve several languages.
        Globalizer::Language languageFlags = Globalizer::Language::None;
        std::vector<FontReplacement> fontReplacements;

        bool CoversLanguage(Globalizer::Language language) const;
        std::optional<Ref<Engine::Font>> TryGetFontReplacement(Globalizer::Language language,
                                                               Ref<Engine::Font> font) const;
        void Describe(Engine::Fields& fields);
    };

    /// The resource "UILocalizationLabelSettings".
    static Ref<UILocalizationLabelSettings> Instance();

    // True even if the group that covers the language replaces no fonts.
    static bool CoversLanguage(Globalizer::Language language);
    /// From the first group that covers the language and replaces the font.
    static std::optional<Ref<Engine::Font>> TryGetFontReplacement(Globalizer::Language language,
                                                                  Ref<Engine::Font> font);

    void Describe(Engine::Fields& fields) override;

private:
    // The order counts: where two groups replace the same font for a language, the earlier one
    // decides.
    std::vector<LanguageGroup> languageGroups;
};

} // namespace Vornhalt
