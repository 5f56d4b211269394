#pragma once

#include "framework/Vocabulary.h"
#include "framework/validation/PVBehaviour.h"

namespace Vornhalt {

/// Base of the HUD's widgets, each of which can be given a function to call in every update.
class HUDElement : public PVBehaviour {
public:
    void SetViewModelUpdateFunction(Action function) { viewModelUpdateFunction = std::move(function); }
    void Show(bool isShown) { Owner().SetActive(isShown); }

protected:
    void OnUpdate() override { viewModelUpdateFunction(); }

private:
    Action viewModelUpdateFunction;
};

} // namespace Vornhalt
