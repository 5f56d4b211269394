/*
 * Shapes the same three Han letters with the default font under each of four languages and
 * collects the glyph indices. The selected language is the one input that changes between the
 * rounds, so differing indices show that it steers the choice of glyphs.
 */
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"
#include "ui/localization/Globalizer.h"

#include <map>

namespace Vornhalt {
namespace {

using Globalizer::Language;
using RegionalGlyphs = Testing::EngineTest;

// Letters that Japan, the mainland, Taiwan and Korea each draw in their own way.
TEST_F(RegionalGlyphs, EachEastAsianLanguageDrawsHanInItsOwnForms) {
    std::map<Language, std::vector<std::uint32_t>> glyphs;
    for (const Language language :
         {Language::Japanese, Language::ChineseSimplified, Language::ChineseTraditional, Language::Korean}) {
        Globalizer::SetSelectedLanguage(language);
        Engine::TextLayout layout;
        layout.Shape("直骨次", Engine::Font::Default(), {});
        layout.BreakLines(Engine::TextLayout::unlimited, {});
        layout.ForEachGlyph(
            0, [&](Engine::FontFace&, std::uint32_t index, auto...) { glyphs[language].push_back(index); });
    }
    for (const auto& [language, forms] : glyphs) {
        // Glyph index 0 is the one a font keeps for letters it lacks.
        EXPECT_THAT(forms, testing::Not(testing::Contains(0u))) << Engine::EnumName(language);
        for (const auto& [other, otherForms] : glyphs) {
            if (other != language) {
                // Whole lists are compared, so two languages may share the form of one or two
                // letters, but at least one of the three has to differ.
                EXPECT_NE(forms, otherForms)
                    << Engine::EnumName(language) << " and " << Engine::EnumName(other);
            }
        }
    }
}

} // namespace
} // namespace Vornhalt
