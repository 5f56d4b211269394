#pragma once

#include "flow/session/ColorPair.h"
#include "framework/validation/PRDataAsset.h"

#include <optional>

namespace Vornhalt::Tovrask {

/// The scene and the world that a level is played in.
class LevelSceneDefinition final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Which diorama the menus show for the world.
    int DioramaIndex() const { return worldIndex + 1; }

    /// None when they match, or else the first difference.
    static std::optional<std::string> IsEqualTo(Ref<LevelSceneDefinition> current,
                                                Ref<LevelSceneDefinition> other);

    std::string sceneName;
    std::string worldName;
    int worldIndex = 1;
    /// For the lines that trail the ship in time with the music.
    std::vector<ColorPair> DolphinColors;
};

} // namespace Vornhalt::Tovrask
