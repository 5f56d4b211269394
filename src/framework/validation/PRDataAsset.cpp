/*
 * Runs an asset's rules, passing each outcome to the caller's handler and keeping the failures.
 * `Validate` installs the handler, `OnValidation` makes the assertions, and their outcomes meet in
 * `LogOperationResult`.
 */
#include "framework/validation/PRDataAsset.h"

#include "engine/core/Format.h"

namespace Vornhalt::ProgrammableResource {

void PRDataAsset::Validate(OperationResultHandler handler) {
    // A second run replaces the earlier failures instead of adding to them.
    validationErrors.clear();
    externalHandler = std::move(handler);
    OnValidation({this, &PRDataAsset::LogOperationResult});
    // The handler is dropped after the run, so its captures need not outlive it.
    externalHandler = nullptr;
}

bool PRDataAsset::AssertTrue(bool holds, std::string_view testName) {
    return Report(
        {Engine::Format(holds ? "Assert success! {0}" : "Assert failed: {0}", testName), holds, this});
}

bool PRDataAsset::AssertNotEmpty(std::string_view text, std::string_view fieldName) {
    return !text.empty() || Report({Engine::Format("string {0} is empty", fieldName), false, this});
}

void PRDataAsset::LogOperationResult(const OperationResultMessage& result) {
    externalHandler(result);
    if (!result.success)
        validationErrors.push_back(result);
}

bool PRDataAsset::Report(const OperationResultMessage& result) {
    LogOperationResult(result);
    return result.success;
}

} // namespace Vornhalt::ProgrammableResource
