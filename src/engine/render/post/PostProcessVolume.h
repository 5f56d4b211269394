#pragma once

#include "engine/render/post/PictureFilter.h"

namespace Engine {

/// The post effects of the camera on its object, in the order in which they run. Each volume has copies of
/// its own, so changing one camera's bloom leaves the others alone.
class PostProcessVolume final : public Component {
public:
    void Describe(Fields& fields) override;

    std::span<const Ref<PostEffect>> Effects() const { return effects; }

    /// The first effect of a class; unset when there is none.
    template <class T>
    Ref<T> Find() const {
        for (const Ref<PostEffect>& effect : effects)
            if (const Ref<T> found = effect.As<T>())
                return found;
        return nullptr;
    }

    template <class T>
    Ref<T> Add() {
        const Ref<T> effect = CreateAsset<T>(*this);
        effects.push_back(effect);
        return effect;
    }

private:
    void OnLoaded() override;

    std::vector<Ref<PostEffect>> effects;
};

} // namespace Engine
