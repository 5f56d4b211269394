#pragma once

#include "ui/views/View.h"

#include <memory>
#include <vector>

namespace Vornhalt {

class PlayerSetting;

class ViewGameStart final : public View {};
class ViewLoadFailed final : public View {};
class ViewSaveFailed final : public View {};

/// Marks the players who have lost their controller. Its children are the layouts for one, two and more
/// players, and theirs are the markers.
class ViewControllerDisconnected final : public PVBehaviour {
public:
    void UpdateState(const std::vector<std::shared_ptr<PlayerSetting>>& players);

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnEnable() override { UpdateState({}); }

    std::vector<std::vector<Ref<Engine::Transform>>> layouts;
};

} // namespace Vornhalt
