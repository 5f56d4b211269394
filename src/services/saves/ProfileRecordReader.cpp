/*
 * Fills a new profile from the object graph of a save. ReadProfile first decides whether the root
 * can be a profile at all, then reads the members that must be there, then the groups that may be
 * missing. The Read overloads are chosen by the type of the target and call one another, so a map
 * of worlds reads each world, which in turn reads its map of levels. A StreamError from the first
 * part reaches the caller; one from an optional group ends that group alone.
 */
#include "engine/core/Log.h"
#include "engine/input/InputMapping.h"
#include "services/saves/ProfileRecord.h"
#include "services/saves/stream/StoredValue.h"

namespace Vornhalt::Saves {
namespace {

using Modules::ProgressionModules::WorldProgression;
using Tovrask::GlobalSettings;
using Tovrask::UserData;

// The constraint keeps this template to numbers and booleans, so texts, keys, records and maps go
// to their own overloads.
template <class T>
requires std::is_arithmetic_v<T>
void Read(StoredValue stored, T& value) {
    value = stored.As<T>();
}

void Read(StoredValue stored, std::string& text) {
    text = stored.Text();
}

void Read(StoredValue stored, UserData::LevelKey& key) {
    key = {stored["key"].Text(), stored["value"].AsEnumeration<Difficulty>()};
}

void Read(StoredValue stored, std::shared_ptr<LevelScores>& scores) {
    // The class is checked before any member is read, so another record with similar members is
    // not taken for scores.
    stored.OfClass(ClassNames::levelScores);
    scores = std::make_shared<LevelScores>();
    Read(stored["streak"], scores->streak);
    Read(stored["perfectStreak"], scores->perfectStreak);
    Read(stored["score"], scores->score);
    Read(stored["levelMaxScore"], scores->levelMaxScore);
    Read(stored["percent"], scores->percent);
    Read(stored["levelId"], scores->levelId);
    Read(stored["perfect"], scores->perfect);
    Read(stored["ratingIndex"], scores->ratingIndex);
    Read(stored["rank"], scores->rank);
}

// Declared ahead because the map template below calls it for the values of a world map, while its
// own body calls that template for the levels.
void Read(StoredValue stored, std::shared_ptr<WorldProgression>& world);

/// A null is an empty map, and an entry with a null value is left out.
template <class Key, class Held>
void Read(StoredValue stored, OrderedMap<Key, Held>& map) {
    if (stored.IsNull())
        return;
    // One that never held an entry has no pairs; one that has lost them must not pass for empty.
    if (stored["HashSize"].As<int>() == 0 && !stored.Has("KeyValuePairs"))
        return;
    // When HashSize is above 0 and the pairs are absent, the lookup here fails instead of passing
    // the map off as empty.
    if (stored["KeyValuePairs"].IsNull())
        return;
    for (const StoredValue& pair : stored["KeyValuePairs"].Elements()) {
        Key key;
        Read(pair["key"], key);
        // The check has to come before map[key], which adds the key.
        if (map.Contains(key))
            throw StreamError("A dictionary has a key twice");
        // The entry is made only for a value that is present, so a null score or world never
        // becomes an empty pointer in the map.
        if (!pair["value"].IsNull())
            Read(pair["value"], map[key]);
    }
}

void Read(StoredValue stored, std::shared_ptr<WorldProgression>& world) {
    world = std::make_shared<WorldProgression>(stored.OfClass(ClassNames::world)["worldIndex"].As<int>());
    Read(stored["isLocked"], world->isLocked);
    Read(stored["levelProgress"], world->levelProgress);
}

void Read(StoredValue stored, GlobalSettings& settings) {
    // Null settings keep the values that the new profile came with.
    if (stored.IsNull())
        return;
    stored.OfClass(ClassNames::settings);
    settings.controlsConfig = stored["controlsConfig"].AsEnumeration<Tovrask::ControlsConfiguration>();
    settings.SetMusicVolume(stored["musicVolume"].As<float>());
    settings.SetEffectsVolume(stored["effectsVolume"].As<float>());
    settings.SetInputLatency(stored["inputLatency"].As<double>());
    settings.SetVideoLatency(stored["videoLatency"].As<double>());
    Read(stored["shakeToBoost"], settings.shakeToBoost);
    Read(stored["subtitlesEnabled"], settings.subtitlesEnabled);
    Read(stored["vibrationsEnabled"], settings.vibrationsEnabled);
    Read(stored["renderChunksGraphics"], settings.renderChunksGraphics);
    Read(stored["displayTimingIndicator"], settings.displayTimingIndicator);
    Read(stored["framerateCap"], settings.framerateCap);
    Read(stored["vSyncCount"], settings.vSyncCount);
    Read(stored["qualitySettingsIndex"], settings.qualitySettingsIndex);
    settings.visualType = stored["visualType"].AsEnumeration<VisualPickup>();
}

/// The first that is missing leaves itself and those after it at zero.
void ReadFlagsAndCounts(StoredValue stored, UserData& profile) {
    // Cleared up front because a missing member leaves this function by an exception, and these
    // two would then keep their starting values.
    profile.hasPersonalizedAds = false;
    profile.earlyAdopter = false;
    // The order decides what survives: a save without "hasPersonalizedAds" keeps its prestige,
    // first boot and tutorial, but its badge counts are skipped even if they are stored.
    Read(stored["prestige"], profile.prestige);
    Read(stored["hasPlayedFirstBoot"], profile.hasPlayedFirstBoot);
    Read(stored["hasFinishedTutorial"], profile.HasFinishedTutorial);
    Read(stored["hasPersonalizedAds"], profile.hasPersonalizedAds);
    // The key has to match the writer's spelling letter for letter, or the flag is not found.
    Read(stored["earlyAdpoter"], profile.earlyAdopter);
    Read(stored["hasAcceptedGDPR"], profile.acceptedVersionGDPR);
    Read(stored["numSBadges"], profile.numSBadges);
    Read(stored["numABadges"], profile.numABadges);
}

void ReadDifficulty(StoredValue stored, UserData& profile) {
    // The range is checked before the cast, so an unknown number leaves the new profile's
    // difficulty in place.
    if (const int number = stored["difficulty"].As<int>(); number >= 0 && number < difficultyCount)
        profile.SetDifficulty(static_cast<Difficulty>(number));
}

void ReadAccumulatedScore(StoredValue stored, UserData& profile) {
    Read(stored["accumulatedScore"], profile.accumulatedScore);
}

void ReadKeyboardMap(StoredValue stored, UserData& profile) {
    // This only leaves a note in the log; the map is still parsed.
    if (!Engine::InputMapping::Current().IsReady())
        Engine::Log::Info("Trying to load keyboard map, but Remap is not ready!");
    // The catch is wider than the one in ReadProfile, so XML that cannot be parsed costs the
    // player the saved keys and not the whole profile.
    try {
        Engine::ControllerMap map = Engine::ControllerMap::FromXml(stored["gameplayKeyboardMap"].Text());
        if (map.controllerType == Engine::ControllerType::Keyboard)
            profile.gameplayKeyboardMap = std::move(map);
        else
            Engine::Log::Info("Could not load saved keyboard map, setting to default keyboard map.");
    } catch (const std::exception& error) {
        Engine::Log::Warning("Holy moly! Could not load keyboard map from XML!\n{}", error.what());
    }
}

void ReadAwards(StoredValue stored, UserData& profile) {
    // The item array may be longer than the list: with a "_size" of 3 and four items, the fourth
    // is ignored.
    const std::vector<StoredValue> items = stored["awards"]["_items"].Elements();
    const auto count = stored["awards"]["_size"].As<std::uint32_t>();
    if (count > items.size())
        throw StreamError("A list is longer than its items");
    // Sized only after the check above, so a damaged count cannot ask for a huge allocation.
    std::vector<int> awards(count);
    for (std::size_t i = 0; i < count; ++i)
        Read(items[i], awards[i]);
    // Assigned once every item has been read, so a bad one leaves the profile's awards as they
    // were.
    profile.awardedAchievments = std::move(awards);
}

/// A class that the game does not know may be an older profile's.
bool IsSomethingElse(const SerialObject& root) {
    const ClassObject* object = std::get_if<ClassObject>(&root);
    if (!object)
        return true;
    const auto& [name, isSystem] = object->info->type;
    // A class named here gives null from ReadProfile. Any other unknown class passes and then
    // fails the check for the profile's class, so the caller gets an error instead.
    return isSystem || name == ClassNames::settings || name == ClassNames::levelScores ||
           name == ClassNames::world;
}

} // namespace

std::shared_ptr<UserData> ReadProfile(const ObjectGraph& graph) {
    // An id of 0 means that there is no root, and has to be ruled out before the graph is asked
    // for the object.
    if (graph.rootId == 0 || IsSomethingElse(graph.At({graph.rootId})))
        return nullptr;
    StoredValue::Reading reading{graph};
    const Value root = Reference{graph.rootId};
    const StoredValue stored = StoredValue(reading, root).OfClass(ClassNames::userData);

    auto profile = std::make_shared<UserData>();
    // These reads stand outside the try below. An error in one abandons the whole profile, which
    // is still local, so no half-read one is returned.
    Read(stored["daily"], profile->daily);
    Read(stored["levelScores"], profile->levelScores);
    Read(stored["worldProgression"], profile->worldProgression);
    Read(stored["settings"], *profile->settings);
    Read(stored["savedDay"], profile->savedDay);
    // Each group has its own try, so a save without a difficulty can still give its accumulated
    // score, keyboard map and awards.
    for (const auto readOptional :
         {ReadFlagsAndCounts, ReadDifficulty, ReadAccumulatedScore, ReadKeyboardMap, ReadAwards}) {
        try {
            readOptional(stored, *profile);
        } catch (const StreamError&) {
            // Saves from before these members existed lack them.
        }
    }
    return profile;
}

} // namespace Vornhalt::Saves
