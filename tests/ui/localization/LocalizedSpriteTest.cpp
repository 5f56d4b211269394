/*
 * Looks sprites up in a small collection written as test content. The controller type picks the
 * collection first, then the globally selected language picks the sprite in it, so each language
 * has to be selected before its lookup.
 */
#include "engine/content/Assets.h"
#include "engine/render/texture/Picture.h"
#include "engine/render/texture/Sprite.h"
#include "input/icons/ControllerIconMap.h"
#include "support/EngineTest.h"
#include "ui/localization/LocalizedSpriteCollection.h"

namespace Vornhalt {
namespace {

using Globalizer::Language;
using LocalizedSprites = Testing::EngineTest;

TEST_F(LocalizedSprites, ArePickedByControllerAndThenByLanguage) {
    Engine::Picture{{1, 1}, {255, 255, 255, 255}}.WritePng(content.Path() / "dot.png");
    WriteContent("test/space.xml", R"(<LocalizedSpriteCollectionHandler><collectionsArray>
        <LocalizedSpriteCollection controlType="XBOX|Keyboard"><Sprites>
            <S Language="English"><Sprite><Sprite name="Space" texture="dot"/></Sprite></S>
            <S Language="French"><Sprite><Sprite name="Espace" texture="dot"/></Sprite></S>
        </Sprites></LocalizedSpriteCollection></collectionsArray></LocalizedSpriteCollectionHandler>)");
    const auto sprites = Engine::Assets::Load<LocalizedSpriteCollectionHandler>("test/space");

    // Korean has no entry in the collection, so its lookup ends at the English sprite, "Space".
    for (const auto& [language, name] :
         {std::pair{Language::French, "Espace"}, {Language::Korean, "Space"}}) {
        Globalizer::SetSelectedLanguage(language);
        EXPECT_EQ(sprites->GetSprite(ControlType::Keyboard)->Name(), name);
    }
    // No collection lists Touch, so the lookup ends before language matters and gives the shared
    // error sprite.
    EXPECT_EQ(sprites->GetSprite(ControlType::Touch), ControllerIconMap::ErrorSprite());
}

} // namespace
} // namespace Vornhalt
