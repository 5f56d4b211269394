#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Image;
}

namespace Vornhalt {

/// Switches between a compact and an expanded picture.
class UIFeed final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    void ToggleFeed();
    bool IsExpanded() const;

private:
    void OnValidation(const OperationResultHandler& handler) override;

    Ref<Engine::Image> tempCompact;
    Ref<Engine::Image> tempExpanded;
};

} // namespace Vornhalt
