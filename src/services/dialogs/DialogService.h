#pragma once

#include "framework/Vocabulary.h"

#include <optional>
#include <string>

namespace Vornhalt::Services {

enum class DialogResult { RESULT_OK, RESULT_USER_CANCELED, RESULT_ABORTED };

/// Asks the player for a line of text, in the platform's own dialog.
class IDialogService {
public:
    /// There is a text only when one was entered.
    using OnResult = Callback<void(DialogResult, const std::optional<std::string>& text)>;

    virtual ~IDialogService() = default;

    virtual bool IsDialogOpen() const = 0;
    virtual void OpenInputDialog(std::string_view title, std::string_view value, unsigned maxLength,
                                 OnResult onResult) = 0;
};

/// For a platform without a dialog: it answers at once, with " Renamed" added to the value.
class DefaultDialogService final : public IDialogService {
public:
    bool IsDialogOpen() const override { return false; }
    void OpenInputDialog(std::string_view title, std::string_view value, unsigned maxLength,
                         OnResult onResult) override;
};

namespace DialogService {

IDialogService& GetService();

} // namespace DialogService

} // namespace Vornhalt::Services
