#pragma once

#include "framework/text/StringCollection.h"
#include "framework/validation/PRDataAsset.h"
#include "ui/localization/Globalizer.h"

#include <functional>
#include <memory>

namespace Vornhalt {

/// Every text of the game, by code and language. No language stands in for another.
class StringDatabase final : public PRDataAsset {
public:
    /// The texts of one language.
    struct LanguageSetting {
        Globalizer::Language language = Globalizer::Language::None;
        /// The texts of each file in this content folder are added to the collection.
        std::string folder;
        StoryTellers::StringCollection stringCollection;
        // Where the authors keep the table; the game reads none of these.
        std::string csv;
        std::string googleDocID;
        std::string googleDocSheetGID;

        void Describe(Engine::Fields& fields);
    };

    /// Fills the placeholders of a text that was found.
    class StringDatabaseParser {
    public:
        using Replacement = std::function<std::string()>;

        virtual ~StringDatabaseParser() = default;

        void Map(std::string_view placeholder, Replacement replacement);
        virtual std::string Parse(std::string text) const;

    private:
        std::vector<std::pair<std::string, Replacement>> mappings;
    };

    void Describe(Engine::Fields& fields) override;

    /// Empty when the language or the code is missing.
    std::string GetFirstMatch(std::string_view code, Globalizer::Language language) const;

    /// Every text under the code, lazily and unparsed.
    auto GetAllMatches(std::string code, Globalizer::Language language) const {
        const StoryTellers::StringCollection* collection = Find(language);
        return (collection ? *collection : noTexts).FindAll([code = std::move(code)](const auto& entry) {
            return entry.code == code;
        });
    }

    /// The texts of the selected language; null, with a logged error, when there are none.
    const StoryTellers::StringCollection* StringCollection() const;

    void SetParser(std::shared_ptr<StringDatabaseParser> newParser) { parser = std::move(newParser); }

    /// The letters of a spreadsheet's column: 0 is "A", 26 is "AA".
    static std::string GetExcelColumnName(int columnIndex);

private:
    void OnLoaded() override;
    const StoryTellers::StringCollection* Find(Globalizer::Language language) const;

    static inline const StoryTellers::StringCollection noTexts;

    std::vector<LanguageSetting> languages;
    std::shared_ptr<StringDatabaseParser> parser = std::make_shared<StringDatabaseParser>();
};

} // namespace Vornhalt
