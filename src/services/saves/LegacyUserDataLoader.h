#pragma once

#include "framework/json/JSONNode.h"
#include "services/profile/UserData.h"

/// Imports a save whose record has an older shape: by member name alone, and only what such saves held.
namespace Vornhalt::Tovrask::LegacyUserDataLoader {

/// Throws when the stream is damaged; what had been imported by then stays in the profile.
void Load(UserData& profile, std::string_view stream);

/// The text, or number, of an enumeration's value under that name.
std::string UnboxString(const ZunJSON::JSONNode& map, std::string_view name);
int UnboxInt(const ZunJSON::JSONNode& map, std::string_view name);

/// Appends the map as lines, and at depth 0 logs them: for finding out what an old save holds.
void DumpDict(const ZunJSON::JSONNode& map, int depth, std::string& text);

} // namespace Vornhalt::Tovrask::LegacyUserDataLoader
