#pragma once

#include "framework/Vocabulary.h"
#include "framework/validation/PVBehaviour.h"

namespace Vornhalt {

/// The letters that are put into the glyph atlas before a song, so that showing them costs no frame.
inline constexpr std::string_view hudGlyphs =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!%0123456789";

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
