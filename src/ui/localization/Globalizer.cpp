/*
 * Keeps the selected language and translates between languages and locale tags. One table serves
 * both directions: a language finds its tag by exact match, while a device's tag finds its
 * language by the part before the hyphen. The selection lives in one global, which upper-casing
 * reads as well.
 */
#include "ui/localization/Globalizer.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/text/Font.h"

#include <algorithm>

namespace Vornhalt::Globalizer {
namespace {

struct Locale {
    Language language;
    std::string_view tag;
    // False keeps a language out of the match with the device's tag, though it can still be
    // selected.
    bool followsDevice = true;
};

constexpr Locale locales[] = {
    {Language::ChineseSimplified, "zh-CN", false},
    {Language::English, "en-US"},
    {Language::French, "fr-FR"},
    {Language::German, "de-DE"},
    {Language::Italian, "it-IT"},
    {Language::Japanese, "ja-JP"},
    {Language::Korean, "ko-KR"},
    {Language::Polish, "pl-PL"},
    {Language::Portuguese, "pt-BR"},
    {Language::Russian, "ru-RU"},
    {Language::Spanish, "es-ES"},
    {Language::Swedish, "sv-SE"},
    {Language::ChineseTraditional, "zh-TW", false},
    {Language::Danish, "da-DK", false},
    {Language::Turkish, "tr"},
};

struct Selection {
    Language language = Language::None;
};

std::string_view WithoutRegion(std::string_view tag) {
    // A tag without a hyphen, such as "tr", comes back whole, because `find` then gives `npos`.
    return tag.substr(0, tag.find('-'));
}

} // namespace

Language SelectedLanguage() {
    return Engine::Global<Selection>().language;
}

std::string ToUpper(std::string_view text) {
    return Engine::ToUpper(text, LanguageToLocale(SelectedLanguage()));
}

void SetSelectedLanguage(Language language) {
    Engine::Global<Selection>().language = language;
    // The fonts are told in the same step, so that they do not lag behind the selection.
    Engine::Font::SetLanguage(std::string(LanguageToLocale(language)));
}

std::string_view LanguageToLocale(Language language) {
    const auto locale = std::ranges::find(locales, language, &Locale::language);
    return locale != std::end(locales) ? locale->tag : "";
}

Language SystemLanguageToSupportedLanguage(std::string_view tag) {
    for (const Locale& locale : locales)
        if (locale.followsDevice && WithoutRegion(locale.tag) == WithoutRegion(tag))
            return locale.language;
    return Language::English;
}

Language GetSystemLanguage() {
    return SystemLanguageToSupportedLanguage(Engine::Application::Language());
}

} // namespace Vornhalt::Globalizer
