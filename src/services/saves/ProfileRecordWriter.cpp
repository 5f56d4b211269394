/*
 * Builds the object graph of a profile from the inside out. Write lists the profile's members, and
 * the Store overload for each type adds nested records to the graph and returns a Value that its
 * owner then holds. Dictionaries, lists and enumerations are laid out with the member names that
 * the profile reader looks up, so a name changed here must change there too. One writer serves one
 * profile, because Write gives its graph away.
 */
#include "services/saves/ProfileRecord.h"

#include <fmt/format.h>

namespace Vornhalt::Saves {
namespace {

using Modules::ProgressionModules::WorldProgression;
using Tovrask::GlobalSettings;
using Tovrask::UserData;

// The bare arguments name the key's own class, while the full pair name below stands for the key
// inside a dictionary's type, as in System.Dictionary<KeyValuePair<String,Difficulty>,Int32>.
constexpr std::string_view levelKeyTypes = "String,Difficulty";
constexpr std::string_view levelKeyType = "KeyValuePair<String,Difficulty>";

// The flag marks a system class, which the reader refuses as the root of a profile. "List" of
// "Int32" gives System.List<Int32>.
ClassName SystemClass(std::string_view name, std::string_view ofTypes) {
    return {fmt::format("System.{}<{}>", name, ofTypes), true};
}

class ProfileWriter {
public:
    ObjectGraph Write(const UserData& profile) {
        // The members are evaluated before the call, so the nested dictionaries and settings are
        // in the graph before the root that refers to them is set.
        graph.SetRoot(
            {ClassNames::userData},
            {{"daily", Dictionary(profile.daily, levelKeyType, "Int32")},
             {"levelScores", Dictionary(profile.levelScores, levelKeyType, ClassNames::levelScores)},
             {"worldProgression", Dictionary(profile.worldProgression, "Int32", ClassNames::world)},
             {"settings", Store(profile.settings)},
             {"savedDay", profile.savedDay},
             {"prestige", profile.prestige},
             {"hasPlayedFirstBoot", profile.hasPlayedFirstBoot},
             {"hasFinishedTutorial", profile.HasFinishedTutorial},
             {"hasAcceptedGDPR", profile.acceptedVersionGDPR},
             {"hasPersonalizedAds", profile.hasPersonalizedAds},
             {"numSBadges", profile.numSBadges},
             {"numABadges", profile.numABadges},
             {"difficulty", static_cast<int>(profile.Difficulty())},
             {"accumulatedScore", profile.accumulatedScore},
             {"earlyAdpoter", profile.earlyAdopter},
             {"gameplayKeyboardMap", profile.gameplayKeyboardMap.ToXml()},
             {"awards", List(profile.awardedAchievments)}});
        // Moving avoids copying the graph and leaves the writer spent.
        return std::move(graph);
    }

private:
    // Dictionary calls Store for its keys and values whatever their type, so plain numbers and
    // texts need overloads that pass them through.
    Value Store(int number) { return number; }
    Value Store(const std::string& text) { return text; }

    template <class T>
    Value Store(const std::shared_ptr<T>& record) {
        // A null pointer is stored as an empty Value instead of being followed, so profiles with a
        // missing record can still be written.
        return record ? Store(*record) : Value();
    }

    // The key is itself a pair: a level's id with difficulty 2 is stored as "key" with the id and
    // "value" with an enumeration whose "value__" is 2.
    Value Store(const UserData::LevelKey& key) {
        return graph.AddValue(SystemClass("KeyValuePair", levelKeyTypes),
                              {{"key", key.first}, {"value", Enumeration("Difficulty", key.second)}});
    }

    Value Store(const LevelScores& scores) {
        return graph.AddObject({ClassNames::levelScores}, {{"streak", scores.streak},
                                                           {"perfectStreak", scores.perfectStreak},
                                                           {"score", scores.score},
                                                           {"levelMaxScore", scores.levelMaxScore},
                                                           {"percent", scores.percent},
                                                           {"levelId", scores.levelId},
                                                           {"perfect", scores.perfect},
                                                           {"ratingIndex", scores.ratingIndex},
                                                           {"rank", scores.rank}});
    }

    Value Store(const WorldProgression& world) {
        // The level dictionary is added to the graph while the member list is built, so it is
        // there before its world.
        return graph.AddObject({ClassNames::world},
                               {{"worldIndex", world.worldIndex},
                                {"isLocked", world.isLocked},
                                {"levelProgress", Dictionary(world.levelProgress, "String", "Int32")}});
    }

    Value Store(const GlobalSettings& settings) {
        // The video latency comes from StoredVideoLatency, and the reader passes the number back
        // through SetVideoLatency.
        return graph.AddObject({ClassNames::settings},
                               {{"controlsConfig", Enumeration("Vornhalt.Tovrask.ControlsConfiguration",
                                                               settings.controlsConfig)},
                                {"musicVolume", settings.MusicVolume()},
                                {"effectsVolume", settings.EffectsVolume()},
                                {"inputLatency", settings.InputLatency()},
                                {"videoLatency", settings.StoredVideoLatency()},
                                {"shakeToBoost", settings.shakeToBoost},
                                {"subtitlesEnabled", settings.subtitlesEnabled},
                                {"vibrationsEnabled", settings.vibrationsEnabled},
                                {"renderChunksGraphics", settings.renderChunksGraphics},
                                {"displayTimingIndicator", settings.displayTimingIndicator},
                                {"framerateCap", settings.framerateCap},
                                {"vSyncCount", settings.vSyncCount},
                                {"qualitySettingsIndex", settings.qualitySettingsIndex},
                                {"visualType", Enumeration("VisualPickup", settings.visualType)}});
    }

    // The number is wrapped in a record of the enumeration's type with the single member
    // "value__", the same shape that UnboxInt takes apart in older saves.
    template <class Enum>
    Value Enumeration(std::string typeName, Enum value) {
        return graph.AddValue({std::move(typeName)}, {{"value__", static_cast<int>(value)}});
    }

    template <class Map>
    Value Dictionary(const Map& map, std::string_view keyType, std::string_view valueType) {
        // The same argument text names both the dictionary and its pairs, which keeps the two
        // types in agreement.
        const std::string types = fmt::format("{},{}", keyType, valueType);
        const ClassName pairType = SystemClass("KeyValuePair", types);
        std::vector<Value> pairs;
        for (const auto& [key, value] : map)
            pairs.push_back(graph.AddValue(pairType, {{"key", Store(key)}, {"value", Store(value)}}));

        // Counted before the pairs are moved into the array. Three entries give a Version and a
        // HashSize of 3.
        const int count = std::ssize(pairs);
        ObjectGraph::Members members{
            {"Version", count},
            {"Comparer", graph.AddObject(SystemClass("EqualityComparer", keyType), {})},
            {"HashSize", count}};
        // An empty dictionary is written without this member. The reader accepts that only
        // together with a HashSize of 0, so the two must stay in step.
        if (count > 0)
            members.emplace_back("KeyValuePairs", graph.AddArray(pairType, std::move(pairs)));
        return graph.AddObject(SystemClass("Dictionary", types), members);
    }

    Value List(const std::vector<int>& numbers) {
        const int count = std::ssize(numbers);
        // The array has exactly as many items as the list, so awards 4 and 7 give two items and a
        // "_size" of 2, which passes the reader's length check.
        const Reference items = graph.AddArray({}, {numbers.begin(), numbers.end()});
        return graph.AddObject(SystemClass("List", "Int32"),
                               {{"_items", items}, {"_size", count}, {"_version", count}});
    }

    // The Store calls add to this one graph, so that the references they return belong to the
    // graph that Write hands out.
    ObjectGraph graph;
};

} // namespace

ObjectGraph WriteProfile(const UserData& profile) {
    // A new writer for each call starts with an empty graph.
    return ProfileWriter().Write(profile);
}

} // namespace Vornhalt::Saves
