/*
 * Loads the texts of each language from XML and looks them up by code. On loading, the files of a
 * language's folder are appended to its collection. A lookup first finds the language's
 * collection, then the first entry with the code, and runs that text through the parser, which
 * fills in the placeholders.
 */
#include "ui/localization/StringDatabase.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace Vornhalt {
namespace {

void AddTexts(const Engine::Element& file, StoryTellers::StringCollection& collection) {
    if (file.name != "Strings")
        file.Fail("A file of texts is <Strings>");
    for (const Engine::Element& line : file.children) {
        if (line.name != "S" || line.attributes.size() != 1 || !line.children.empty())
            line.Fail(R"(A text is written <S code="...">text</S>, with &lt; for a chevron)");
        // Entries are appended without a check for duplicates. A code that occurs twice keeps both
        // texts, and `GetFirstMatch` gives the earlier one.
        StoryTellers::StringCollectionEntry& entry = collection.entries.emplace_back();
        entry.code = line.RequiredAttribute("code").text;
        entry.text = line.text;
    }
}

} // namespace

ENGINE_REGISTER(StringDatabase);

void StringDatabase::LanguageSetting::Describe(Engine::Fields& fields) {
    fields("language", language);
    fields("folder", folder);
    fields("stringCollection", stringCollection);
    fields("csv", csv);
    fields("googleDocID", googleDocID);
    fields("googleDocSheetGID", googleDocSheetGID);
}

void StringDatabase::StringDatabaseParser::Map(std::string_view placeholder, Replacement replacement) {
    // A known placeholder keeps its place in the list when its function is replaced, which matters
    // because `Parse` works in list order.
    for (auto& [known, function] : mappings) {
        if (known == placeholder) {
            function = std::move(replacement);
            return;
        }
    }
    mappings.emplace_back(placeholder, std::move(replacement));
}

std::string StringDatabase::StringDatabaseParser::Parse(std::string text) const {
    // Each replacement works on the result of the one before. If "{a}" gives "{b}" and "{b}" is
    // mapped later, the inserted "{b}" is filled too; in the reverse order it would stay. Every
    // function is called, even if its placeholder does not occur in the text.
    for (const auto& [placeholder, replacement] : mappings)
        text = Engine::ReplaceAll(text, placeholder, replacement());
    return text;
}

void StringDatabase::Describe(Engine::Fields& fields) {
    fields("languages", languages);
}

void StringDatabase::OnLoaded() {
    for (LanguageSetting& setting : languages)
        if (!setting.folder.empty())
            for (const std::string& file : Engine::Assets::Expand(setting.folder + "/*"))
                AddTexts(Engine::Element::Load(file + ".xml"), setting.stringCollection);
}

const StoryTellers::StringCollection* StringDatabase::Find(Globalizer::Language language) const {
    // Matches a single language exactly. The pointer leads into `languages` and holds only as long
    // as that vector is not changed.
    const auto setting = std::ranges::find(languages, language, &LanguageSetting::language);
    return setting != languages.end() ? &setting->stringCollection : nullptr;
}

std::string StringDatabase::GetFirstMatch(std::string_view code, Globalizer::Language language) const {
    const StoryTellers::StringCollection* collection = Find(language);
    if (!collection)
        return {};
    const auto hasCode = [code](const auto& entry) { return entry.code == code; };
    return parser->Parse(collection->TryFindFirst(hasCode).value_or(""));
}

const StoryTellers::StringCollection* StringDatabase::StringCollection() const {
    const StoryTellers::StringCollection* collection = Find(Globalizer::SelectedLanguage());
    if (!collection)
        Engine::Log::Error("language file not defined for {}",
                           Engine::EnumName(Globalizer::SelectedLanguage()));
    return collection;
}

std::string StringDatabase::GetExcelColumnName(int columnIndex) {
    constexpr int letterCount = 26;
    if (columnIndex < 0)
        throw std::out_of_range(fmt::format("columnIndex: {}", columnIndex));
    std::string name;
    // The letters have no zero, hence the 1 taken off at each step. For 701, 701 % 26 is 25, a
    // "Z", and 701 / 26 - 1 is 25, another "Z"; the next rest is -1, which ends the loop with
    // "ZZ".
    for (int rest = columnIndex; rest >= 0; rest = rest / letterCount - 1)
        name.insert(name.begin(), static_cast<char>('A' + rest % letterCount));
    return name;
}

} // namespace Vornhalt
