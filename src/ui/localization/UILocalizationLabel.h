#pragma once

#include "framework/validation/PVBehaviour.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Vornhalt {

/// Puts a text of the string database on its object's `Text` each time it is enabled. Where the language has
/// none, the authored text stays.
class UILocalizationLabel final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    std::string StringID;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnEnable() override;
    void OnDisable() override { CancelRetry(); }

    void ApplyStrings();
    void CancelRetry();

    /// With "{0}" for the text; empty for the text alone.
    std::string formatString;
    bool upperCase = false;
    /// Shows nothing until the database has been loaded.
    bool EnableWhenStringDatabaseIsvalid = false;

    Ref<Engine::Text> label;
    std::optional<int> onEnableDelayedId;
    std::optional<std::string> lastWritten;
};

} // namespace Vornhalt
