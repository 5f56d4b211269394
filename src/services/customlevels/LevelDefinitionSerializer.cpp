/*
 * Converts custom levels and zone settings to JSON nodes and back. Each Save has a loading
 * counterpart that reads the same keys, so the two must change together. Larger types hand their
 * parts to the functions for those parts, down to colors, which are kept as text. Loaded parts are
 * owned by the asset that holds them, and only the outermost asset is left to the caller.
 */
#include "services/customlevels/LevelDefinitionSerializer.h"

#include "audio/song/MusicDefinition.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/chart/ModesInTimeSerializer.h"
#include "world/zones/ZoneSetting.h"

namespace Vornhalt::LevelDefinitionSerializer {
namespace {

using Tovrask::LevelDefinition;
using Tovrask::LevelSceneDefinition;
using ZunJSON::JSONNode;

// The position is the index into ZoneAssets::colors, so the order belongs to the saved format.
// Both loops that use the table are bounded by the colors, so each color needs a key here.
constexpr const char* assetKeys[] = {"a0", "a1", "a2", "b0", "b1", "c0"};

// Fills a scene in place, because the level already has both of its scenes when this is called.
void LoadSceneDefinition(const JSONNode& node, LevelSceneDefinition& scene) {
    scene.sceneName = node["sceneName"].AsText();
}

} // namespace

JSONNode Save(const LevelDefinition& level) {
    JSONNode node;
    node["name"].SetAsText(level.Name());
    node["SaveName"].SetAsText(level.SaveName);
    node["levelId"].SetAsText(level.levelId);
    // The key differs from the field's name. LoadLevelDefinition reads the same key, and levels
    // already saved depend on it.
    node["InBuild"].SetAsBool(level.InSongSelect);
    node["seed"].SetAsInt(level.seed);
    node["levelOrder"].SetAsFloat(level.levelOrder);
    // Both scenes are dereferenced, so a level must have them to be saved. Music and modes may be
    // unset, and their keys are then left out.
    node.Set("sceneDefinition", Save(*level.sceneDefinition));
    node.Set("multiplayerScene", Save(*level.multiplayerScene));
    if (level.MusicDefinition)
        node["songId"].SetAsText(level.MusicDefinition->songId);
    if (level.Modes)
        node.Set("modes", ModesInTimeSerializerZunJson().Save(*level.Modes));
    return node;
}

Ref<LevelDefinition> LoadLevelDefinition(const JSONNode& node, const SongLookup& getSongById) {
    const auto level = Engine::CreateAsset<LevelDefinition>();
    // Has to come before the scenes are loaded, as those calls dereference the level's two scene
    // definitions.
    level->CreateEmpty();
    level->SetName(node["name"].AsText());
    level->SaveName = node["SaveName"].AsText();
    level->levelId = node["levelId"].AsText();
    level->InSongSelect = node["InBuild"].AsBool();
    level->seed = node["seed"].AsInt();
    level->levelOrder = node["levelOrder"].AsFloat();
    LoadSceneDefinition(node["sceneDefinition"], *level->sceneDefinition);
    LoadSceneDefinition(node["multiplayerScene"], *level->multiplayerScene);

    const std::string songId = node["songId"].AsText();
    // When the lookup finds nothing, the level still loads. Saving it again then writes no songId,
    // so a caller that wants to keep the id must take it from the node, as
    // CustomLevelManager::Rename does.
    level->MusicDefinition = getSongById(songId);
    if (!level->MusicDefinition)
        Engine::Log::Info("Could not find song: ({})", songId);

    level->Modes = ModesInTimeSerializerZunJson().Load(node["modes"]);
    // The level takes over its modes, which leaves the caller with the level alone to look after.
    level->Own(*level->Modes);
    return level;
}

JSONNode Save(const LevelSceneDefinition& scene) {
    JSONNode node;
    node["sceneName"].SetAsText(scene.sceneName);
    return node;
}

JSONNode Save(const ZoneSetting& zone) {
    JSONNode node;
    node["zoneId"].SetAsText(zone.zoneId);
    // Lights and ground become nested nodes. Both are dereferenced, so the zone must have them.
    node.Set("lights", Save(*zone.lights));
    node.Set("ground", Save(*zone.ground));
    return node;
}

JSONNode Save(const ZoneLight& lights) {
    JSONNode node;
    // The colors are stored by position and without names, so the order of the light's indices is
    // part of the format.
    for (int index = 0; index < ZoneLight::Count; ++index)
        node[index].SetAsText(Save(lights.GetColor(index)));
    return node;
}

JSONNode Save(const ZoneGround& ground) {
    JSONNode node;
    node["groundColor"].SetAsText(Save(ground.groundColor));
    node["groundRimColor"].SetAsText(Save(ground.groundRimColor));
    node["groundRimPower"].SetAsFloat(ground.groundRimPower);
    node["groundSmoothness"].SetAsFloat(ground.groundSmoothness);
    node["groundMetallic"].SetAsFloat(ground.groundMetallic);
    return node;
}

JSONNode Save(const ZoneAssets& assets) {
    JSONNode node;
    for (std::size_t index = 0; index < assets.colors.size(); ++index)
        node[assetKeys[index]].SetAsText(Save(assets.colors[index]));
    return node;
}

Ref<ZoneSetting> LoadZoneSetting(const JSONNode& node) {
    const auto zone = Engine::CreateAsset<ZoneSetting>();
    zone->zoneId = node["zoneId"].AsText();
    zone->lights = LoadLights(node["lights"]);
    // LoadLights and LoadGround return assets without an owner; the zone takes each one over here.
    zone->Own(*zone->lights);
    zone->ground = LoadGround(node["ground"]);
    zone->Own(*zone->ground);
    return zone;
}

Ref<ZoneLight> LoadLights(const JSONNode& node) {
    const auto lights = Engine::CreateAsset<ZoneLight>();
    // The loop follows Count and not the node, so surplus entries in a document are ignored.
    for (int index = 0; index < ZoneLight::Count; ++index)
        lights->SetColor(index, LoadColor(node[index].AsText()));
    return lights;
}

Ref<ZoneGround> LoadGround(const JSONNode& node) {
    const auto ground = Engine::CreateAsset<ZoneGround>();
    ground->groundColor = LoadColor(node["groundColor"].AsText());
    ground->groundRimColor = LoadColor(node["groundRimColor"].AsText());
    ground->groundRimPower = node["groundRimPower"].AsFloat();
    ground->groundSmoothness = node["groundSmoothness"].AsFloat();
    ground->groundMetallic = node["groundMetallic"].AsFloat();
    return ground;
}

Ref<ZoneAssets> LoadAssets(const JSONNode& node) {
    const auto assets = Engine::CreateAsset<ZoneAssets>();
    // The new asset's own size decides how many colors are read, not the document.
    for (std::size_t index = 0; index < assets->colors.size(); ++index)
        assets->colors[index] = LoadColor(node[assetKeys[index]].AsText());
    return assets;
}

std::string Save(const Color& color) {
    // LoadColor splits at the commas, so the numbers themselves must not contain one.
    return Engine::Format("{0},{1},{2},{3}", color.r, color.g, color.b, color.a);
}

Color LoadColor(std::string_view text) {
    // Components that the text does not reach keep their value from black: "1,0.5" gives red 1,
    // green 0.5, blue 0 and alpha 1.
    Color color = Color::black;
    // In the order that Save writes. Parts after the fourth are ignored.
    float* const components[] = {&color.r, &color.g, &color.b, &color.a};
    const std::vector<std::string_view> parts = Engine::Split(text, ",");
    for (std::size_t i = 0; i < std::size(components) && i < parts.size(); ++i)
        *components[i] = Engine::ParseNumber<float>(parts[i]).value_or(0);
    return color;
}

} // namespace Vornhalt::LevelDefinitionSerializer
