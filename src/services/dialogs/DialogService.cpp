/*
 * Answers a request for text without showing a dialog: one global service runs the callback before
 * OpenInputDialog returns, so callers must be ready for that.
 */
#include "services/dialogs/DialogService.h"

#include "engine/core/Global.h"

namespace Vornhalt::Services {

void DefaultDialogService::OpenInputDialog(std::string_view, std::string_view value, unsigned,
                                           OnResult onResult) {
    onResult(DialogResult::RESULT_OK, std::string(value) + " Renamed");
}

IDialogService& DialogService::GetService() {
    return Engine::Global<DefaultDialogService>();
}

} // namespace Vornhalt::Services
