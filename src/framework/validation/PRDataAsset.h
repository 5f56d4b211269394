#pragma once

#include "engine/content/Asset.h"
#include "framework/validation/OperationResultMessage.h"

#include <vector>

namespace Vornhalt::ProgrammableResource {

/// A data asset that states its own rules of consistency.
class PRDataAsset : public Engine::Asset {
public:
    /// Runs the rules. The handler, which may be empty, gets every result; the failures are also kept.
    virtual void Validate(OperationResultHandler handler);
    const std::vector<OperationResultMessage>& ValidationErrors() const { return validationErrors; }

    // Hooks of an authoring tool; in the game they find nothing.
    virtual void DrawCustomEditor() {}
    std::string GetSceneAssetPathInOwnFolder(std::string_view /*nameMatch*/) const { return {}; }
    std::string GetAssetPathInOwnFolder(std::string_view /*nameMatch*/) const { return {}; }
    template <class T>
    Ref<T> GetAsset(std::string_view /*path*/) const {
        return nullptr;
    }

protected:
    /// The class's rules, written with the assertions below, each of which gives its outcome.
    virtual void OnValidation(const OperationResultHandler& /*handler*/) {}

    bool AssertTrue(bool holds, std::string_view testName);
    /// A destroyed object counts as missing.
    template <class T>
    bool AssertNotNull(const Ref<T>& object, std::string_view fieldName) {
        return Report(OperationResultMessage::ForField(fieldName, typeid(T), bool(object), this));
    }
    /// Reports only a failure.
    bool AssertNotEmpty(std::string_view text, std::string_view fieldName);

    void LogOperationResult(const OperationResultMessage& result);

private:
    bool Report(const OperationResultMessage& result);

    std::vector<OperationResultMessage> validationErrors;
    OperationResultHandler externalHandler;
};

} // namespace Vornhalt::ProgrammableResource

namespace Vornhalt {

using ProgrammableResource::PRDataAsset;

} // namespace Vornhalt
