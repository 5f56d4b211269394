/*
 * Shows the selectable languages as a list and starts with the current one highlighted. Choosing a
 * row stores the language and saves it before the change callback runs; Cancel, where it is
 * allowed, runs the other callback and stores nothing. Both callbacks are expected to move on to
 * another state, whose arrival ends this one.
 */
#include "flow/states/menu/StateLanguageSelect.h"

#include "engine/core/Time.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "services/settings/LocalSettings.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/FrontViews.h"
#include "ui/widgets/list/UIList.h"

namespace Vornhalt::Tovrask {
namespace {

using Globalizer::Language;

constexpr float inputGuardSeconds = 0.5f;

// Sorted by the names of the enum values, not by the translated labels, so the order is the same
// in whatever language the menu is shown.
std::vector<Language> OfferedLanguages() {
    std::vector<Language> languages = Engine::EnumValues<Language>();
    std::erase(languages, Language::None);
    std::erase(languages, Language::ChineseTraditional);
    std::ranges::sort(languages, {}, Engine::EnumName<Language>);
    return languages;
}

// The label joins the language's localized name to its spaced enum name, with " - " between them.
void FillRow(const Language& language, Engine::Button& row) {
    UIItemData item;
    item.label = ApplicationSession::Current().GetString("menu.language.name", language) + " - " +
                 StateLanguageSelect::InsertSpaceBeforeCapitalLetterInWord(Engine::EnumName(language));
    View::PopulateButton(item, row);
}

} // namespace

StateLanguageSelect::StateLanguageSelect(std::shared_ptr<GameSession> session, bool forceChoice,
                                         Action onChangedLanguage, Action onCancel)
    : StateMenuModuleBase(std::move(session)),
      ForceChoice(forceChoice),
      OnChangedLanguage(std::move(onChangedLanguage)),
      OnCancel(std::move(onCancel)) {}

// Goes from the end to the start, so an insertion only shifts characters already looked at.
// "ChineseSimplified" becomes "Chinese Simplified", and "ABC" becomes "A B C", since whatever is
// not a lowercase letter counts. Index 0 is left out, so no space is put in front.
std::string StateLanguageSelect::InsertSpaceBeforeCapitalLetterInWord(std::string text) {
    for (auto i = std::ssize(text) - 1; i > 0; --i)
        if (!std::islower(static_cast<unsigned char>(text[i])) && text[i - 1] != ' ')
            text.insert(i, " ");
    return text;
}

void StateLanguageSelect::Begin() {
    StateMenuModuleBase::Begin();
    interactiveAt = Engine::Time::Unscaled() + inputGuardSeconds;

    // The view first: its list and rows wire themselves when they are first active.
    ViewLanguageMenu& view = *menuSceneRoot->viewLanguageMenu;
    view.TransitionIn();
    const std::vector<Language> languages = OfferedLanguages();
    const auto choose = [this](const Language& language, Engine::Button&) { OnSelectLanguage(language); };
    const UIList::Rows& rows = view.list->Populate<Language>(languages, FillRow, {this, choose});
    View::OutInstantly(*view.list, false);
    View::In(*view.list, false, 0);

    const auto selected = std::ranges::find(languages, Globalizer::SelectedLanguage());
    // The current language may be missing from the list, as Traditional Chinese is; then the first
    // row is highlighted.
    rows.at(selected != languages.end() ? selected - languages.begin() : 0)->Select();
}

void StateLanguageSelect::Update() {
    StateMenuModuleBase::Update();
    // Waits for the button's release, and not before the guard time is over, so the input that
    // opened the menu does not close it too.
    if (!ForceChoice && Engine::Time::Unscaled() >= interactiveAt &&
        RemapInputHelper::GetButtonUpAll(RemapInputHelper::ActionIdCancel))
        OnCancel();
}

void StateLanguageSelect::End() {
    PlayMenuConfirmSound();
    View::Out(*menuSceneRoot->viewLanguageMenu->list, false, 0);
    menuSceneRoot->viewLanguageMenu->TransitionOut();
    OnChangedLanguage = nullptr;
    OnCancel = nullptr;
    StateMenuModuleBase::End();
}

void StateLanguageSelect::OnSelectLanguage(Language language) {
    // The language is switched and saved before the callback, so the next state already starts in
    // it.
    Globalizer::SetSelectedLanguage(language);
    LocalSettings::Instance().selectedLanguage = language;
    LocalSettings::Instance().Save();
    OnChangedLanguage();
}

} // namespace Vornhalt::Tovrask
