/*
 * Fills a profile, turns it into the bytes of a save file, alters single members on the way, and
 * starts the game on such bytes. The usual path is Fill, WriteProfile, Change and FileOf, then
 * StartOn, which writes save.dat, restarts and loads. ExpectTheProgress compares the result partly
 * with a freshly filled profile and partly with literal numbers, so a change to Fill may need one
 * there too.
 */
#pragma once

#include "engine/core/Files.h"
#include "framework/application/ApplicationSession.h"
#include "services/profile/UserData.h"
#include "services/saves/ProfileRecord.h"
#include "services/saves/stream/SerWriter.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <algorithm>
#include <sys/stat.h>

namespace Vornhalt::Tovrask {

/// A level id that takes quotes, a backslash and a letter beyond ASCII through the file.
inline const std::string oddId = "a \"b\" \\ é";

/// Gives the profile something of every member that is saved.
inline void Fill(UserData& profile) {
    // As a signed 32-bit number, 0xffffffff would come back as -1.
    profile.SetLevelScore(oddId, Difficulty::Hard,
                          LevelScores{oddId, 0.123456789f, 1, 2, 3, 4, 5, 6, 0xffffffff}.Clone());
    // No score was set for "second", so GetLevelScore has to make the entry; ExpectTheProgress
    // counts on finding two.
    profile.GetLevelScore("second", Difficulty::Beginner)->score = 77;
    profile.daily[{"day", Difficulty::Medium}] = 9;
    // World 3 goes in before world 1, and ExpectTheProgress wants 3 first after loading, so the
    // order of insertion must survive the file.
    profile.worldProgression[3] = std::make_shared<Modules::ProgressionModules::WorldProgression>(3);
    (profile.worldProgression[1] = std::make_shared<Modules::ProgressionModules::WorldProgression>(1))
        ->SetLevelProgress(oddId, 100);
    profile.worldProgression[1]->isLocked = false;

    GlobalSettings& settings = *profile.settings;
    settings.SetControlsInverted(true);
    settings.SetMusicVolume(0.25f);
    settings.SetEffectsVolume(0.75f);
    settings.SetInputLatency(-0.031);
    settings.SetVideoLatency(0.2);
    settings.shakeToBoost = settings.vibrationsEnabled = settings.renderChunksGraphics = false;
    settings.framerateCap = 30;
    settings.vSyncCount = 2;
    settings.qualitySettingsIndex = 1;
    settings.visualType = VisualPickup::Playstation;

    profile.awardedAchievments = {9, 2};
    // Four different numbers in a row, so two of these members swapped in the file would show in
    // ExpectTheProgress.
    profile.savedDay = 12;
    profile.prestige = 13;
    profile.numSBadges = 14;
    profile.numABadges = 15;
    // Above 4,294,967,295, so 32 bits cannot hold it.
    profile.accumulatedScore = 5'000'000'000;
    profile.hasPlayedFirstBoot = profile.HasFinishedTutorial = true;
    profile.RegisterAcceptedGDPR(false);
    profile.SetDifficulty(Difficulty::Hard);
    profile.gameplayKeyboardMap.Rebind({3, Engine::Pole::Negative, 4});
}

/// The game's save file, in the test's data folder, and the profile that it holds.
class SaveFile : public ::Testing::EngineTest {
public:
    static UserData& Profile() { return ApplicationSession::OnlineUserData(); }

    static bool Save() {
        std::optional<bool> result;
        Profile().Save([&](bool isSaved) { result = isSaved; });
        // Throws if the callback has not run by now, so a save that is still unfinished is not
        // mistaken for a failed one.
        return result.value();
    }

    /// Starts the game anew on a file with these bytes.
    UserData& StartOn(std::string_view bytes) {
        // Written before the restart, so the new run finds the file in place.
        data.Write("save.dat", bytes);
        Restart();
        // Takes away what was logged before Load, so a test can look at the warnings of the
        // loading alone.
        TakeLog(Engine::Log::Level::Warning);
        Profile().Load();
        return Profile();
    }

    /// Gives one of the object's members another value, or without one renames it away.
    static void Change(Saves::ClassObject& object, std::string_view member,
                       std::optional<Saves::Value> value) {
        // Edits a copy, because the info is held by a shared pointer and other objects may use the
        // same one.
        Saves::ClassInfo info = *object.info;
        // The member must be among the names, as its place there is also that of its value: the
        // third name goes with values.at(2). A renamed "x" becomes "former x" and keeps its value.
        const auto name = std::ranges::find(info.memberNames, member);
        if (value)
            object.values.at(name - info.memberNames.begin()) = *value;
        else
            *name = "former " + *name;
        object.info = std::make_shared<Saves::ClassInfo>(info);
    }

    static Saves::ClassObject& Root(Saves::ObjectGraph& graph) {
        // A reference into the graph, so changes made through it are written by FileOf. std::get
        // throws if the root is no ClassObject.
        return std::get<Saves::ClassObject>(graph.objects.at(graph.rootId));
    }

    /// The file of a full profile, with one of its root's members changed.
    static std::string FileWith(std::string_view member, std::optional<Saves::Value> value) {
        UserData full;
        Fill(full);
        Saves::ObjectGraph graph = Saves::WriteProfile(full);
        Change(Root(graph), member, std::move(value));
        return FileOf(graph);
    }

    // The file is the stream's length followed by the stream: 300 bytes of stream come after the
    // number 300.
    static std::string FileOf(const Saves::ObjectGraph& graph) {
        const std::string stream = Saves::WriteStream(graph, "Game");
        Saves::ByteWriter file;
        file.Write(static_cast<int>(stream.size()));
        return file.bytes + stream;
    }

    /// The names in the data folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(data.Path()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no set order; sorting lets a test compare with a fixed list.
        std::ranges::sort(names);
        return names;
    }

    std::string Read(std::string_view name = "save.dat") const {
        return Engine::ReadFile(data.Path() / name);
    }
    bool Exists(std::string_view name) const { return std::filesystem::exists(data.Path() / name); }
    // A file rewritten in place keeps its number. lstat looks at a symbolic link itself, not at
    // its target.
    ino_t Inode(std::string_view name) const {
        struct stat status {};
        ::lstat((data.Path() / name).c_str(), &status);
        return status.st_ino;
    }
    /// Saves as on a disk with room for so many bytes a file.
    static bool SaveWithRoomFor(rlim_t bytes) {
        // A named local, so that it lives until Save has returned.
        const ::Testing::FullDisk full(bytes);
        return Save();
    }

    static void ExpectTheProgress(UserData& loaded) {
        UserData full;
        Fill(full);
        // Asserted, not just expected, because begin() is dereferenced next and an empty map has
        // nothing there.
        ASSERT_EQ(loaded.levelScores.size(), 2u);
        EXPECT_EQ(*loaded.levelScores.begin()->second, *full.GetLevelScore(oddId, Difficulty::Hard));
        EXPECT_EQ(loaded.GetLevelScore("second", Difficulty::Beginner)->score, 77);
        ASSERT_EQ(loaded.worldProgression.size(), 2u);
        EXPECT_EQ(*loaded.worldProgression.begin()->second, Modules::ProgressionModules::WorldProgression(3));
        EXPECT_EQ(*loaded.worldProgression[1], *full.worldProgression[1]);
        EXPECT_EQ(std::tuple(loaded.accumulatedScore, loaded.savedDay, loaded.prestige, loaded.numSBadges,
                             loaded.numABadges, loaded.hasPlayedFirstBoot, loaded.Difficulty()),
                  std::tuple(5'000'000'000, 12, 13, 14, 15, true, Difficulty::Hard));
        const GlobalSettings& settings = *loaded.settings;
        EXPECT_EQ(std::tuple(settings.MusicVolume(), settings.EffectsVolume(), settings.InputLatency(),
                             settings.StoredVideoLatency(), settings.GetIsControlsInverted()),
                  std::tuple(0.25f, 0.75f, -0.031, 0.2, true));
    }
};

} // namespace Vornhalt::Tovrask
