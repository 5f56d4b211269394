#pragma once

#include "engine/scene/Component.h"
#include "ui/localization/Globalizer.h"

namespace Vornhalt::Globalization {

/// Switches its object off when it starts, unless its language is the selected one.
class GlobalizedSceneObject final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    Globalizer::Language language = Globalizer::Language::None;
};

} // namespace Vornhalt::Globalization
