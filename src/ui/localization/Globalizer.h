#pragma once

#include "engine/core/Enum.h"

#include <string>
#include <string_view>

/// The languages that the game speaks, and which of them is selected.
namespace Vornhalt::Globalizer {

/// Stored in the preferences, and used as a mask in content.
enum class Language {
    None = 0,
    ChineseSimplified = 1,
    English = 2,
    French = 4,
    German = 8,
    Italian = 16,
    Japanese = 32,
    Korean = 64,
    Polish = 128,
    Portuguese = 256,
    Russian = 512,
    Spanish = 1024,
    Swedish = 2048,
    ChineseTraditional = 4096,
    Danish = 8192,
    Turkish = 16384,
};
ENGINE_FLAGS(Language);

/// `None` until the application's session has loaded.
Language SelectedLanguage();
void SetSelectedLanguage(Language language);

/// "en-US"; empty for anything but a single language.
std::string_view LanguageToLocale(Language language);

/// Capitals by the rule of the selected language, as every upper-cased text of the game is written.
std::string ToUpper(std::string_view text);

/// The language to start in on a device whose own has this tag. Chinese and Danish are reached only by
/// choosing them: like all that the game does not speak, they start in English.
Language SystemLanguageToSupportedLanguage(std::string_view tag);
Language GetSystemLanguage();

} // namespace Vornhalt::Globalizer
