#pragma once

#include "engine/content/Asset.h"
#include "framework/Vocabulary.h"
#include "input/ControlType.h"
#include "ui/localization/Globalizer.h"

namespace Engine {
class Sprite;
}

namespace Vornhalt {

struct LanguageSprite {
    Globalizer::Language Language = Globalizer::Language::None;
    Ref<Engine::Sprite> Sprite;

    void Describe(Engine::Fields& fields);
};

/// One picture, for some kinds of controller, in several languages.
class LocalizedSpriteCollection final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// That of the selected language, or else the first.
    Ref<Engine::Sprite> GetSprite() const;

    /// A mask.
    ControlType controlType{};

private:
    void OnLoaded() override;

    std::vector<LanguageSprite> Sprites;
};

/// One picture for each kind of controller and each language.
class LocalizedSpriteCollectionHandler final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// The error sprite when no collection serves that kind.
    Ref<Engine::Sprite> GetSprite(ControlType controlType) const;

private:
    std::vector<Ref<LocalizedSpriteCollection>> collectionsArray;
};

} // namespace Vornhalt
