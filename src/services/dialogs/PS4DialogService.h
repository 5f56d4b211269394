#pragma once

#include "services/dialogs/DialogService.h"

namespace Vornhalt::Services {

/// What the game needs of a console's dialogs.
class IConsoleDialogs {
public:
    enum class MessageType { Log, Warning, Error };
    /// There are more of both, which the game does not tell apart.
    enum class TextEntryResult { Ok, UserCanceled, Aborted };
    enum class CommonResult { ButtonOk = 1, Aborted = 9 };

    struct TextEntry {
        std::string supportedLanguage;
        std::string title;
        unsigned maxTextLength = 0;
        std::string initialText;
    };

    virtual ~IConsoleDialogs() = default;

    virtual void Initialize() = 0;
    virtual bool IsTextEntryOpen() const = 0;
    virtual void OpenTextEntry(const TextEntry& entry) = 0;

    Event<MessageType, std::string_view> onMessage;
    Event<CommonResult> onCommonResult;
    Event<TextEntryResult, std::string_view> onTextEntryResult;
};

/// Opens the console's text entry. A second dialog replaces the callback of the first.
class PS4DialogService final : public IDialogService, public Engine::Tracked {
public:
    /// The dialogs must outlive it.
    explicit PS4DialogService(IConsoleDialogs& dialogs);

    bool IsDialogOpen() const override { return dialogs.IsTextEntryOpen(); }
    void OpenInputDialog(std::string_view title, std::string_view value, unsigned maxLength,
                         OnResult onResult) override;

private:
    void OnMessage(IConsoleDialogs::MessageType type, std::string_view text);
    void OnCommonResult(IConsoleDialogs::CommonResult result);
    void OnTextEntryResult(IConsoleDialogs::TextEntryResult result, std::string_view text);

    IConsoleDialogs& dialogs;
    OnResult onResultCallback;
};

} // namespace Vornhalt::Services
