#pragma once

#include "framework/Vocabulary.h"
#include "framework/json/JSONNode.h"

namespace Vornhalt {
class MusicDefinition;
class ZoneAssets;
class ZoneGround;
class ZoneLight;
class ZoneSetting;
} // namespace Vornhalt

namespace Vornhalt::Tovrask {
class LevelDefinition;
class LevelSceneDefinition;
} // namespace Vornhalt::Tovrask

/// Between a custom level and its document, which embeds the chart and names the scenes and the song. Reading
/// adds the keys that a document lacks, as nulls.
namespace Vornhalt::LevelDefinitionSerializer {

using SongLookup = Callback<Ref<MusicDefinition>(std::string_view songId)>;

ZunJSON::JSONNode Save(const Tovrask::LevelDefinition& level);
/// A new level, for the caller to give an owner or destroy. It has no music when the song is not found.
Ref<Tovrask::LevelDefinition> LoadLevelDefinition(const ZunJSON::JSONNode& node,
                                                  const SongLookup& getSongById);

ZunJSON::JSONNode Save(const Tovrask::LevelSceneDefinition& scene);

/// Without its fog.
ZunJSON::JSONNode Save(const ZoneSetting& zone);
ZunJSON::JSONNode Save(const ZoneLight& lights);
ZunJSON::JSONNode Save(const ZoneGround& ground);
ZunJSON::JSONNode Save(const ZoneAssets& assets);
// New assets, for the caller to give an owner or destroy.
Ref<ZoneSetting> LoadZoneSetting(const ZunJSON::JSONNode& node);
Ref<ZoneLight> LoadLights(const ZunJSON::JSONNode& node);
Ref<ZoneGround> LoadGround(const ZunJSON::JSONNode& node);
Ref<ZoneAssets> LoadAssets(const ZunJSON::JSONNode& node);

/// "r,g,b,a".
std::string Save(const Color& color);
/// Parts that are missing are those of opaque black; one that is no number is 0.
Color LoadColor(std::string_view text);

} // namespace Vornhalt::LevelDefinitionSerializer
