/*
 * Connects the events of the console's dialogs to the callback of an input dialog. OpenInputDialog
 * stores the callback and opens the text entry, and a result event then runs it, with a text only
 * when the entry ended in Ok. Messages from the dialogs go to the log.
 */
#include "services/dialogs/PS4DialogService.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace Vornhalt::Services {

using enum DialogResult;

PS4DialogService::PS4DialogService(IConsoleDialogs& dialogs) : dialogs(dialogs) {
    // The handlers are added before Initialize, so messages raised while it runs are logged too.
    dialogs.onMessage.Add(this, &PS4DialogService::OnMessage);
    dialogs.onCommonResult.Add(this, &PS4DialogService::OnCommonResult);
    dialogs.onTextEntryResult.Add(this, &PS4DialogService::OnTextEntryResult);
    dialogs.Initialize();
}

void PS4DialogService::OpenInputDialog(std::string_view title, std::string_view value, unsigned maxLength,
                                       OnResult onResult) {
    // Stored before the dialog opens, so that a result raised during the call already finds it.
    onResultCallback = std::move(onResult);
    dialogs.OpenTextEntry({"en-US", std::string(title), maxLength, std::string(value)});
}

void PS4DialogService::OnMessage(IConsoleDialogs::MessageType type, std::string_view text) {
    using Engine::Log::Level;
    // Errors are written at warning level as well; the type's name at the start of the line tells
    // them apart.
    Engine::Log::Write(type == IConsoleDialogs::MessageType::Log ? Level::Info : Level::Warning,
                       fmt::format("{} {}", Engine::EnumName(type), text));
}

void PS4DialogService::OnCommonResult(IConsoleDialogs::CommonResult result) {
    using enum IConsoleDialogs::CommonResult;
    // This event carries no text, so even OK passes none. Results other than ButtonOk and Aborted
    // count as canceled.
    if (result == ButtonOk)
        onResultCallback(RESULT_OK, std::nullopt);
    else
        onResultCallback(result == Aborted ? RESULT_ABORTED : RESULT_USER_CANCELED, std::nullopt);
}

void PS4DialogService::OnTextEntryResult(IConsoleDialogs::TextEntryResult result, std::string_view text) {
    using enum IConsoleDialogs::TextEntryResult;
    // Taken out before it is called, so the answer can open another dialog: clearing the member
    // afterwards would wipe the new callback.
    const OnResult answer = std::exchange(onResultCallback, nullptr);
    if (result == Ok)
        answer(RESULT_OK, std::string(text));
    else if (result == UserCanceled)
        answer(RESULT_USER_CANCELED, std::nullopt);
    else if (result == Aborted)
        answer(RESULT_ABORTED, std::nullopt);
}

} // namespace Vornhalt::Services
