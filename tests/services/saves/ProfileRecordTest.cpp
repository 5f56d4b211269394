/*
 * Sends the profile through its binary record and back, and feeds the loader records that are
 * older, later or damaged. Most tests save the shared Profile() or start anew on given bytes with
 * StartOn(), then compare what was loaded. Altered records come from FileWith() for a single
 * member, or from editing the object graph of WriteProfile() before FileOf() turns it into bytes.
 * The warnings taken from the log tell a quiet import from one that complained.
 */
#include "services/saves/ProfileRecord.h"
#include "engine/math/Random.h"
#include "services/saves/UserDataPS4.h"
#include "support/SaveFile.h"

namespace Vornhalt::Tovrask {
namespace {

using Engine::Log::Level;
using Saves::ObjectGraph;
using testing::SizeIs;

/// What a save holds and how it is read back: today's record, older ones and damaged ones.
using ProfileRecord = SaveFile;

TEST_F(ProfileRecord, AFullProfileSurvivesARestart) {
    Profile().Load();
    EXPECT_TRUE(Profile().isLoaded && Profile().LoadWasSuccessful);
    Fill(Profile());
    const UserData saved = Profile();
    ASSERT_TRUE(Save());
    EXPECT_FALSE(Profile().isDirty);
    const std::string bytes = Read();
    EXPECT_EQ(bytes.size(), 65536u);
    // The record starts with its length in four bytes and is padded with zeros. A length of 100
    // would fill bytes 4 to 103, so the last byte in use is at 3 plus the length.
    EXPECT_EQ(bytes.find_last_not_of('\0'), 3u + Saves::ByteReader(bytes).Read<int>());

    UserData& loaded = StartOn(bytes);
    ExpectTheProgress(loaded);
    // A difficulty other than that of a fresh start is taken in as a change.
    EXPECT_TRUE(loaded.isDirty);
    EXPECT_TRUE(loaded.settings->Equals(*saved.settings));
    EXPECT_EQ(loaded.settings->visualType, VisualPickup::Playstation);
    EXPECT_EQ(loaded.daily, saved.daily);
    EXPECT_EQ(loaded.awardedAchievments, saved.awardedAchievments);
    EXPECT_EQ(loaded.gameplayKeyboardMap, saved.gameplayKeyboardMap);
    // Writing the loaded profile again must give the same bytes, which also covers members not
    // compared above.
    EXPECT_EQ(loaded.WriteToBuffer(), bytes);
    EXPECT_THAT(TakeLog(Level::Warning), SizeIs(0));
    EXPECT_TRUE(Save() && !Exists("save.dat.unreadable"));
}

TEST_F(ProfileRecord, GrowsByDoublingAndKeepsTheTailOfALongerOne) {
    // A single name of this length takes the record past 65536 bytes, so the size doubles to
    // 131072.
    Profile().GetLevelScore(std::string(35'000, 'x'), Difficulty::Easy);
    ASSERT_TRUE(Save());
    const std::string longer = Read();
    EXPECT_EQ(longer.size(), 131072u);
    Profile().ResetProgression();
    ASSERT_TRUE(Save());
    // The shorter record overwrites the front and leaves the old second half in the file. The load
    // must go by the stored length and not pick up scores from that tail.
    EXPECT_EQ(Read().substr(65536), longer.substr(65536));
    EXPECT_TRUE(StartOn(Read()).levelScores.empty());
}

TEST_F(ProfileRecord, AnOlderRecordIsImported) {
    // A value of std::nullopt leaves the member out, and a record without this one is read as an
    // older one.
    UserData& loaded = StartOn(FileWith("daily", std::nullopt));
    ExpectTheProgress(loaded);
    EXPECT_EQ(loaded.settings->framerateCap, 60);
    EXPECT_FALSE(loaded.HasFinishedTutorial);
    EXPECT_THAT(TakeLog(Level::Warning), SizeIs(0));
}

TEST_F(ProfileRecord, AnOlderRecordWithoutScoresOrWorldsKeepsItsNumbersAndSettings) {
    UserData old;
    old.settings->SetControlsInverted(true);
    old.settings->shakeToBoost = false;
    old.hasPlayedFirstBoot = old.HasFinishedTutorial = true;
    ObjectGraph graph = Saves::WriteProfile(old);
    Saves::ClassObject& root = Root(graph);
    for (const char* member : {"daily", "levelScores", "worldProgression"})
        Change(root, member, std::nullopt);
    // Older saves held the accumulated score in 32 bits.
    Change(root, "accumulatedScore", 7);
    Change(root, "prestige", 2);
    // Out of range, so it is expected to load as Easy; the volume of 1.5 set below is likewise
    // brought down to 1.
    Change(root, "difficulty", 9);
    const auto settings =
        std::ranges::find(root.info->memberNames, "settings") - root.info->memberNames.begin();
    const int settingsId = std::get<Saves::Reference>(root.values.at(settings)).id;
    Change(std::get<Saves::ClassObject>(graph.objects.at(settingsId)), "musicVolume", 1.5f);

    const UserData& loaded = StartOn(FileOf(graph));
    EXPECT_TRUE(loaded.LoadWasSuccessful && loaded.levelScores.empty() && loaded.worldProgression.empty());
    EXPECT_EQ(
        std::tuple(loaded.accumulatedScore, loaded.prestige, loaded.hasPlayedFirstBoot, loaded.Difficulty()),
        std::tuple(7, 2, true, Difficulty::Easy));
    EXPECT_EQ(std::tuple(loaded.settings->MusicVolume(), loaded.settings->GetIsControlsInverted(),
                         loaded.settings->shakeToBoost),
              std::tuple(1.f, true, false));
    // The import passes over the tutorial, and may have passed over more: the file is kept aside.
    EXPECT_FALSE(loaded.HasFinishedTutorial);
    EXPECT_THAT(TakeLog(Level::Warning), SizeIs(0));
    EXPECT_TRUE(Save() && Exists("save.dat.unreadable"));
}

TEST_F(ProfileRecord, ARecordFromALaterVersionWithMembersOfItsOwnLoadsWhole) {
    UserData full;
    Fill(full);
    ObjectGraph graph = Saves::WriteProfile(full);
    for (auto& [id, object] : graph.objects)
        if (auto* record = std::get_if<Saves::ClassObject>(&object); record && !record->info->type.isSystem) {
            // Records can share one class description, so a copy is changed; adding to a shared
            // one would repeat the name for each record that uses it.
            Saves::ClassInfo info = *record->info;
            // Name and value both go in at the front to stay paired. Every known member moves by
            // one place, so a loader that went by position instead of name would fail here.
            info.memberNames.insert(info.memberNames.begin(), "laterMember");
            record->values.insert(record->values.begin(), std::string("later"));
            record->info = std::make_shared<Saves::ClassInfo>(info);
        }

    UserData& loaded = StartOn(FileOf(graph));
    ExpectTheProgress(loaded);
    EXPECT_TRUE(loaded.HasFinishedTutorial && loaded.awardedAchievments.size() == 2);
    EXPECT_THAT(TakeLog(Level::Warning), SizeIs(0));
    EXPECT_TRUE(Save() && !Exists("save.dat.unreadable"));
}

TEST_F(ProfileRecord, AMissingOrOddMemberCostsOnlyItsOwnGroup) {
    const UserData* loaded = &StartOn(FileWith("prestige", std::nullopt));
    // Without the prestige these members fall back to their defaults, while the difficulty and the
    // awards still load.
    EXPECT_FALSE(loaded->HasFinishedTutorial || loaded->earlyAdopter || loaded->numABadges);
    EXPECT_EQ(std::pair(loaded->Difficulty(), loaded->awardedAchievments.size()),
              std::pair(Difficulty::Hard, 2ul));

    // 7 is outside the four difficulties, so the load falls back to Easy.
    EXPECT_EQ(StartOn(FileWith("difficulty", 7)).Difficulty(), Difficulty::Easy);
    // A keyboard map that can't be parsed costs one warning and leaves the awards alone.
    EXPECT_THAT(StartOn(FileWith("gameplayKeyboardMap", std::string("<"))).awardedAchievments, SizeIs(2));
    EXPECT_THAT(TakeLog(Level::Warning), ElementsAre(testing::StartsWith("Holy moly!")));

    for (const char* member : {"daily", "settings", "worldProgression", "levelScores", "awards"}) {
        // The member is present but holds an empty value; the settings must still exist
        // afterwards, since the game reads through that pointer.
        loaded = &StartOn(FileWith(member, Saves::Value()));
        EXPECT_TRUE(loaded->settings && loaded->HasFinishedTutorial) << member;
    }
    // A world without a record must not come back as an entry after a load.
    Profile().worldProgression[8] = nullptr;
    EXPECT_FALSE(StartOn(Profile().WriteToBuffer()).worldProgression.Contains(8));
}

TEST_F(ProfileRecord, DamageAnywhereLoadsAsSomeUsableProfile) {
    const std::string whole = FileWith("savedDay", 1);
    // The fixed seed repeats the same damage on each run, so a failing position can be looked
    // into.
    Engine::Random random(1);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] = static_cast<char>(random.Bits());
        UserData profile;
        // The result is not checked, as damage may well be noticed. What counts is that the
        // profile left behind has a valid difficulty and can be written and read again.
        profile.DecodeBytes(damaged);
        // The cast turns a negative value into a large one, so this one comparison covers both
        // ends of the range.
        EXPECT_LT(static_cast<unsigned>(profile.Difficulty()), 4u) << at;
        EXPECT_TRUE(UserData().DecodeBytes(profile.WriteToBuffer())) << at;
    }
}

TEST_F(ProfileRecord, AConsoleSlotTakesOneJobAtATime) {
    struct Console : IConsoleSaves {
        // Keeps the bytes but reports nothing: a job ends when the test calls one of the console's
        // callbacks, which lets it act while the job is still open.
        void Save(std::string_view bytes, const SlotParams&) override { slot = bytes; }
        void Load(const SlotParams&) override {}
        std::optional<std::string> LoadedBytes() const override { return slot; }
        std::optional<std::string> slot;
    } console;
    UserDataPS4 backEnd(console, "assets");
    std::vector<bool> results;
    const auto note = [&](bool isSaved) { results.push_back(isSaved); };
    Fill(Profile());

    backEnd.SaveGame(Profile(), "", note);
    // The save above has not been reported as finished, so a second job is refused.
    EXPECT_THROW(backEnd.Load(Profile()), std::logic_error);
    // A cancel ends the job with false and leaves the profile marked as changed, so the progress
    // still counts as unsaved.
    console.onCanceled({});
    EXPECT_TRUE(Profile().isDirty);
    backEnd.SaveGame(Profile(), Profile().WriteToBuffer(), note);
    console.onGameSaved({});
    // No job is open any more, so this repeated report must not call note again: the results stay
    // at one false and one true.
    console.onGameSaved({});
    EXPECT_THAT(results, testing::ElementsAre(false, true));

    UserData loaded;
    // Starts the job; the profile is filled when the console reports back, so it has to exist
    // until then.
    backEnd.Load(loaded);
    // A failed load still counts as loaded, though not as successful, and frees the slot for the
    // next try, which reads the bytes of the second save.
    console.onLoadError({});
    EXPECT_TRUE(loaded.isLoaded && !loaded.LoadWasSuccessful);
    backEnd.Load(loaded);
    console.onGameLoaded({});
    ExpectTheProgress(loaded);
}

} // namespace
} // namespace Vornhalt::Tovrask
