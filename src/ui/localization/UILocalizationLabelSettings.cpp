/*
 * Answers which font replaces another in a given language, from groups kept in one settings
 * resource. The static methods load that resource and ask its groups in turn; each group first
 * checks its language mask and then searches its own pairs. The resource has to exist, because its
 * groups are read without a check.
 */
#include "ui/localization/UILocalizationLabelSettings.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace Vornhalt {

ENGINE_REGISTER(UILocalizationLabelSettings);

void UILocalizationLabelSettings::FontReplacement::Describe(Engine::Fields& fields) {
    fields("original", original);
    fields("replacement", replacement);
}

void UILocalizationLabelSettings::LanguageGroup::Describe(Engine::Fields& fields) {
    fields("languageFlags", languageFlags);
    fields("fontReplacements", fontReplacements);
}

bool UILocalizationLabelSettings::LanguageGroup::CoversLanguage(Globalizer::Language language) const {
    // One shared flag is enough: a mask of Japanese and Korean, 32 + 64 = 96, covers Japanese.
    // `None` has no flag to share, so no group covers it.
    return Engine::HasAnyFlag(languageFlags, language);
}

std::optional<Ref<Engine::Font>>
UILocalizationLabelSettings::LanguageGroup::TryGetFontReplacement(Globalizer::Language language,
                                                                  Ref<Engine::Font> font) const {
    if (CoversLanguage(language))
        for (const auto& [original, replacement] : fontReplacements)
            if (original == font)
                return replacement;
    // No value means that the font is not replaced, which differs from a pair whose replacement is
    // an unset reference.
    return std::nullopt;
}

Ref<UILocalizationLabelSettings> UILocalizationLabelSettings::Instance() {
    return Engine::Resources::Load<UILocalizationLabelSettings>("UILocalizationLabelSettings");
}

bool UILocalizationLabelSettings::CoversLanguage(Globalizer::Language language) {
    return std::ranges::any_of(Instance()->languageGroups,
                               [language](const auto& group) { return group.CoversLanguage(language); });
}

std::optional<Ref<Engine::Font>>
UILocalizationLabelSettings::TryGetFontReplacement(Globalizer::Language language, Ref<Engine::Font> font) {
    for (const LanguageGroup& group : Instance()->languageGroups)
        if (const auto replacement = group.TryGetFontReplacement(language, font))
            return replacement;
    return std::nullopt;
}

void UILocalizationLabelSettings::Describe(Engine::Fields& fields) {
    fields("languageGroups", languageGroups);
}

} // namespace Vornhalt
