#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/list/UIItemData.h"

namespace Vornhalt {

/// Makes the button beside it submit an item, as a list's row would, from its start on.
class UIButtonContent final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::shared_ptr<UIItemData> content;

private:
    void OnStart() override;
};

} // namespace Vornhalt
