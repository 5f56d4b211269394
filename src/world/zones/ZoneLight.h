#pragma once

#include "framework/validation/PRDataAsset.h"
#include "world/sky/TovraskSky.h"

#include <optional>

namespace Vornhalt {

/// A zone's sky, and the colours of the lights under it.
class ZoneLight final : public PRDataAsset {
public:
    static constexpr int Count = std::tuple_size_v<SkyColors>;

    void Describe(Engine::Fields& fields) override;

    /// In the order of `SkyColors`. An index outside it means the last.
    Color GetColor(int index) const { return colors[Slot(index)]; }
    void SetColor(int index, Color color) { colors[Slot(index)] = color; }
    const SkyColors& GetColors() const { return colors; }
    void SetColors(const SkyColors& newColors) { colors = newColors; }

    /// Makes a black one if it has none, and lights the open sky with its colours until that is rendered.
    Ref<Engine::Cubemap> GetOrCreateCubemap();

    /// None when the colours match, or else the first difference.
    std::optional<std::string> IsEqualTo(Ref<ZoneLight> other) const;

    Ref<Engine::Cubemap> cubemap;
    bool isCubemapRendered = false;

private:
    static int Slot(int index) { return index >= 0 && index < Count ? index : Count - 1; }

    SkyColors colors;
};

} // namespace Vornhalt
