/*
 * Turns an old save stream into a JSON document and copies the members it finds by name into an
 * existing profile. Load parses the whole stream before it touches the profile, then replaces
 * scores, settings, worlds and counters in turn. Numbers and booleans arrive as text nodes, so the
 * small getters parse them and decide whether a missing member is an error or a default. The dump
 * functions walk the same kind of document but only write it out as text.
 */
#include "services/saves/LegacyUserDataLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/saves/stream/JsonRendering.h"
#include "services/saves/stream/SerReader.h"

namespace Vornhalt::Tovrask::LegacyUserDataLoader {
namespace {

using Modules::ProgressionModules::WorldProgression;
using Modules::ProgressionModules::Worlds;
using Saves::StreamError;
using ZunJSON::JSONNode;
using ZunJSON::NodeType;

// An empty dictionary has a node type of its own, and both must pass or a record without entries
// would be taken for something else.
bool IsMap(const JSONNode& node) {
    return node.Type() == NodeType::DICTIONARY || node.Type() == NodeType::EMPTY_DICTIONARY;
}

/// A null was rendered as a text.
bool HasMap(const JSONNode& map, std::string_view key) {
    return IsMap(map) && map.PropertyExists(key) && IsMap(map[key]);
}

// A node that is not a map counts as lacking the key, so nested calls such as those in UnboxInt
// fail with the same error instead of needing a check at each step.
JSONNode Get(const JSONNode& map, std::string_view key) {
    if (!IsMap(map) || !map.PropertyExists(key))
        throw StreamError(fmt::format("\"{}\" is missing", key));
    return map[key];
}

std::string GetText(const JSONNode& map, std::string_view key) {
    const JSONNode node = Get(map, key);
    if (node.Type() != NodeType::TEXT)
        throw StreamError(fmt::format("\"{}\" is not a text", key));
    return node.AsText();
}

template <class Number>
Number GetNumber(const JSONNode& map, std::string_view key) {
    // A text that does not parse, or does not fit the asked type, gives no value and ends the
    // import with an error.
    const std::optional<Number> number = Engine::ParseNumber<Number>(GetText(map, key));
    if (!number)
        throw StreamError(fmt::format("\"{}\" is not a number in range", key));
    return *number;
}

/// 0 when it is missing.
template <class Number = int>
Number GetInt(const JSONNode& map, std::string_view key) {
    // Only absence gives 0: a member that is present but malformed still throws. The map is not
    // checked here, so callers pass one that has passed IsMap.
    return map.PropertyExists(key) ? GetNumber<Number>(map, key) : 0;
}

bool GetBool(const JSONNode& map, std::string_view key) {
    // Just the exact text "True" counts. A missing member or another text is false, and a member
    // that is not a text throws.
    return map.PropertyExists(key) && GetText(map, key) == "True";
}

/// Those of the dictionary under that name. One that never held an entry has none.
JSONNode::ListEnumerable GetKeyValuePairs(const JSONNode& map, std::string_view name) {
    return (HasMap(map, name) ? map[name]["KeyValuePairs"] : JSONNode()).ListValues();
}

template <class Key, class Value>
void AddOnce(OrderedMap<Key, Value>& map, const Key& key, Value value) {
    // Assigning straight away would let the later entry silently replace the earlier one.
    if (map.Contains(key))
        throw StreamError("A dictionary has a key twice");
    map[key] = std::move(value);
}

/// Stored signed by some saves and unsigned by others.
std::uint32_t ImportRank(const JSONNode& record) {
    const auto rank = GetInt<std::int64_t>(record, "rank");
    // Reading 64 bits first lets both forms through: a signed -1 and an unsigned 4294967295 end up
    // as the same 32-bit rank, while 4294967296 is refused.
    if (!std::in_range<std::int32_t>(rank) && !std::in_range<std::uint32_t>(rank))
        throw StreamError("\"rank\" is not a number in range");
    return static_cast<std::uint32_t>(rank);
}

auto ImportLevelScores(const JSONNode& document) {
    decltype(UserData::levelScores) levelScores;
    for (const JSONNode& pair : GetKeyValuePairs(document, "levelScores")) {
        const JSONNode key = Get(pair, "key");
        const JSONNode record = Get(pair, "value");
        // An entry whose value was null is left out before any of its members are asked for.
        if (!IsMap(record))
            continue;
        // The level's id and percent must be present, while the counts and the rank fall back to
        // 0.
        const LevelScores scores{.levelId = GetText(record, "levelId"),
                                 .percent = GetNumber<float>(record, "percent"),
                                 .streak = GetInt(record, "streak"),
                                 .perfectStreak = GetInt(record, "perfectStreak"),
                                 .score = GetInt(record, "score"),
                                 .perfect = GetInt(record, "perfect"),
                                 .levelMaxScore = GetInt(record, "levelMaxScore"),
                                 .ratingIndex = GetInt(record, "ratingIndex"),
                                 .rank = ImportRank(record)};
        AddOnce(levelScores, {GetText(key, "key"), static_cast<Difficulty>(UnboxInt(key, "value"))},
                scores.Clone());
    }
    return levelScores;
}

std::shared_ptr<GlobalSettings> ImportSettings(const JSONNode& document) {
    auto settings = std::make_shared<GlobalSettings>();
    // A save without settings gets those of a newly made object.
    if (!HasMap(document, "settings"))
        return settings;
    const JSONNode record = document["settings"];
    // Volumes, latencies and the controls must be present once there is a settings record. A
    // missing flag becomes false, whatever the new object started with.
    settings->SetMusicVolume(GetNumber<float>(record, "musicVolume"));
    settings->SetEffectsVolume(GetNumber<float>(record, "effectsVolume"));
    settings->SetInputLatency(GetNumber<double>(record, "inputLatency"));
    settings->SetVideoLatency(GetNumber<double>(record, "videoLatency"));
    settings->displayTimingIndicator = GetBool(record, "displayTimingIndicator");
    settings->shakeToBoost = GetBool(record, "shakeToBoost");
    settings->subtitlesEnabled = GetBool(record, "subtitlesEnabled");
    settings->vibrationsEnabled = GetBool(record, "vibrationsEnabled");
    settings->controlsConfig = static_cast<ControlsConfiguration>(UnboxInt(record, "controlsConfig"));
    return settings;
}

Worlds ImportWorlds(const JSONNode& document) {
    Worlds worlds;
    for (const JSONNode& pair : GetKeyValuePairs(document, "worldProgression")) {
        const JSONNode record = Get(pair, "value");
        if (!IsMap(record))
            continue;
        // The index comes from the dictionary's key, not from the record, and is the key under
        // which the world is added below.
        const auto world = std::make_shared<WorldProgression>(GetNumber<int>(pair, "key"));
        world->isLocked = GetBool(record, "isLocked");
        for (const JSONNode& level : GetKeyValuePairs(record, "levelProgress"))
            AddOnce(world->levelProgress, GetText(level, "key"), GetNumber<int>(level, "value"));
        AddOnce(worlds, world->worldIndex, world);
    }
    return worlds;
}

void DumpValue(const JSONNode& value, int depth, std::string& text) {
    // The depth grows by one for each nested map, so its keys are indented further and DumpDict
    // does not log in the middle of the walk. Lists keep the depth of their owner.
    if (IsMap(value)) {
        DumpDict(value, depth + 1, text);
    } else if (value.Type() == NodeType::TEXT) {
        text += value.AsText() + "\n";
    } else {
        text += "[\n";
        for (const JSONNode& element : value.ListValues())
            DumpValue(element, depth, text);
        text += "]\n";
    }
}

} // namespace

void Load(UserData& profile, std::string_view stream) {
    const JSONNode document =
        JSONNode::CreateFromString(Saves::ToJson(Saves::ReadStream(stream, Saves::Dialect::Legacy)));
    if (!IsMap(document))
        throw StreamError("The root is not a record");

    // Each import builds its result completely before the assignment, so an error inside one
    // leaves that member as it was and keeps the ones assigned before it.
    profile.levelScores = ImportLevelScores(document);
    profile.settings = ImportSettings(document);
    profile.worldProgression = ImportWorlds(document);
    // Daily scores are not imported, so those that the profile already held are dropped instead of
    // being mixed with the old save.
    profile.daily.clear();
    profile.accumulatedScore = GetInt<std::int64_t>(document, "accumulatedScore");
    profile.numSBadges = GetInt(document, "numSBadges");
    profile.numABadges = GetInt(document, "numABadges");
    profile.savedDay = GetInt(document, "savedDay");
    profile.prestige = GetInt(document, "prestige");
    profile.hasPlayedFirstBoot = GetBool(document, "hasPlayedFirstBoot");
    // It indexes the chart's lists of notes.
    if (const int difficulty = GetInt(document, "difficulty");
        difficulty >= 0 && difficulty < difficultyCount)
        profile.SetDifficulty(static_cast<Difficulty>(difficulty));
}

std::string UnboxString(const JSONNode& map, std::string_view name) {
    // An enumeration is stored as a small record whose value sits under "value__", hence the two
    // lookups.
    return GetText(Get(map, name), "value__");
}

int UnboxInt(const JSONNode& map, std::string_view name) {
    return GetNumber<int>(Get(map, name), "value__");
}

void DumpDict(const JSONNode& map, int depth, std::string& text) {
    text += "***************************\n";
    for (const auto& [key, value] : map.DictionaryValues()) {
        text += std::string(depth, ' ') + key + " : ";
        DumpValue(value, depth, text);
    }
    // Nested calls come with a depth of at least 1, so the text is logged once, when the outermost
    // map is complete. It includes whatever the caller had put in the text before.
    if (depth == 0)
        Engine::Log::Info(text);
}

} // namespace Vornhalt::Tovrask::LegacyUserDataLoader
