#pragma once

#include "flow/states/StateMenuModuleBase.h"
#include "ui/localization/Globalizer.h"

namespace Vornhalt::Tovrask {

/// Lists the languages and stores the one that is chosen. Its callbacks change state onwards.
class StateLanguageSelect final : public StateMenuModuleBase {
public:
    /// With `forceChoice`, Cancel is ignored.
    StateLanguageSelect(std::shared_ptr<GameSession> session, bool forceChoice, Action onChangedLanguage,
                        Action onCancel);

    static std::string InsertSpaceBeforeCapitalLetterInWord(std::string text);

    void Begin() override;
    void Update() override;
    void End() override;

private:
    void OnSelectLanguage(Globalizer::Language language);

    /// In unscaled seconds.
    float interactiveAt = 0;
    bool ForceChoice;
    Action OnChangedLanguage;
    Action OnCancel;
};

} // namespace Vornhalt::Tovrask
