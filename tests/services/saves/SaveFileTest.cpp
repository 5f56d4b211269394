#include "engine/core/Files.h"
#include "engine/host/Preferences.h"
#include "engine/math/Random.h"
#include "framework/application/ApplicationSession.h"
#include "services/saves/ProfileRecord.h"
#include "services/saves/UserDataPS4.h"
#include "services/saves/UserDataWindows.h"
#include "services/saves/stream/SerWriter.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Vornhalt::Tovrask {
namespace {

namespace fs = std::filesystem;
using Engine::Log::Level;
using Modules::ProgressionModules::WorldProgression;
using Saves::ObjectGraph;
using testing::SizeIs;

const std::string oddId = "a \"b\" \\ é";

/// Runs the body in a copy of this process, which ends with the body's result as its exit code and leaves
/// nothing of the test behind. The copy tells through `ready` when it begins the body. Gives its id.
pid_t Fork(const std::function<int()>& body, int& ready) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        ::close(pipe[0]);
        int code = 2;
        try {
            if (::write(pipe[1], "", 1) == 1)
                code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    ::close(pipe[1]);
    ready = pipe[0];
    return child;
}

/// Waits for the copy to begin its body.
void AwaitStart(int ready) {
    char byte;
    while (::read(ready, &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(ready);
}

/// How the copy ended: its exit code, or minus the signal that ended it.
int Reap(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "waitpid");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

/// Copies that are killed at the latest when the test leaves, also by a failure.
class Killed {
public:
    explicit Killed(std::vector<pid_t> copies) : copies(std::move(copies)) {}
    Killed(const Killed&) = delete;
    ~Killed() { KillAll(); }

    /// How each ended.
    std::vector<int> KillAll() const {
        for (const pid_t copy : copies)
            ::kill(copy, SIGKILL);
        std::vector<int> ends;
        for (const pid_t copy : copies)
            ends.push_back(Reap(copy));
        copies.clear();
        return ends;
    }

private:
    mutable std::vector<pid_t> copies;
};

void Fill(UserData& profile) {
    profile.SetLevelScore(oddId, Difficulty::Hard,
                          LevelScores{oddId, 0.123456789f, 1, 2, 3, 4, 5, 6, 0xffffffff}.Clone());
    profile.GetLevelScore("second", Difficulty::Beginner)->score = 77;
    profile.daily[{"day", Difficulty::Medium}] = 9;
    profile.worldProgression[3] = std::make_shared<WorldProgression>(3);
    (profile.worldProgression[1] = std::make_shared<WorldProgression>(1))->SetLevelProgress(oddId, 100);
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
    profile.savedDay = 12;
    profile.prestige = 13;
    profile.numSBadges = 14;
    profile.numABadges = 15;
    profile.accumulatedScore = 5'000'000'000;
    profile.hasPlayedFirstBoot = profile.HasFinishedTutorial = true;
    profile.RegisterAcceptedGDPR(false);
    profile.SetDifficulty(Difficulty::Hard);
    profile.gameplayKeyboardMap.Rebind({3, Engine::Pole::Negative, 4});
}

class SaveFile : public Testing::EngineTest {
public:
    static UserData& Profile() { return ApplicationSession::OnlineUserData(); }

    static bool Save() {
        std::optional<bool> result;
        Profile().Save([&](bool isSaved) { result = isSaved; });
        return result.value();
    }

    /// Starts the game anew on a file with these bytes.
    UserData& StartOn(std::string_view bytes) {
        data.Write("save.dat", bytes);
        Restart();
        TakeLog(Level::Warning);
        Profile().Load();
        return Profile();
    }

    /// Gives one of the object's members another value, or without one renames it away.
    static void Change(Saves::ClassObject& object, std::string_view member,
                       std::optional<Saves::Value> value) {
        Saves::ClassInfo info = *object.info;
        const auto name = std::ranges::find(info.memberNames, member);
        if (value)
            object.values.at(name - info.memberNames.begin()) = *value;
        else
            *name = "former " + *name;
        object.info = std::make_shared<Saves::ClassInfo>(info);
    }

    static Saves::ClassObject& Root(ObjectGraph& graph) {
        return std::get<Saves::ClassObject>(graph.objects.at(graph.rootId));
    }

    /// The file of a full profile, with one of its root's members changed.
    static std::string FileWith(std::string_view member, std::optional<Saves::Value> value) {
        UserData full;
        Fill(full);
        ObjectGraph graph = Saves::WriteProfile(full);
        Change(Root(graph), member, std::move(value));
        return FileOf(graph);
    }

    static std::string FileOf(const ObjectGraph& graph) {
        const std::string stream = Saves::WriteStream(graph, "Game");
        Saves::ByteWriter file;
        file.Write(static_cast<int>(stream.size()));
        return file.bytes + stream;
    }

    /// The names in the data folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(data.Path()))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    std::string Read(std::string_view name = "save.dat") const {
        return Engine::ReadFile(data.Path() / name);
    }
    bool Exists(std::string_view name) const { return fs::exists(data.Path() / name); }
    ino_t Inode(std::string_view name) const {
        struct stat status {};
        ::lstat((data.Path() / name).c_str(), &status);
        return status.st_ino;
    }
    /// Saves as on a disk with room for so many bytes a file.
    static bool SaveWithRoomFor(rlim_t bytes) {
        const Testing::FullDisk full(bytes);
        return Save();
    }

    static void ExpectTheProgress(UserData& loaded) {
        UserData full;
        Fill(full);
        ASSERT_EQ(loaded.levelScores.size(), 2u);
        EXPECT_EQ(*loaded.levelScores.begin()->second, *full.GetLevelScore(oddId, Difficulty::Hard));
        EXPECT_EQ(loaded.GetLevelScore("second", Difficulty::Beginner)->score, 77);
        ASSERT_EQ(loaded.worldProgression.size(), 2u);
        EXPECT_EQ(*loaded.worldProgression.begin()->second, WorldProgression(3));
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

TEST_F(SaveFile, AFullProfileSurvivesARestart) {
    Profile().Load();
    EXPECT_TRUE(Profile().isLoaded && Profile().LoadWasSuccessful);
    Fill(Profile());
    const UserData saved = Profile();
    ASSERT_TRUE(Save());
    EXPECT_FALSE(Profile().isDirty);
    const std::string bytes = Read();
    EXPECT_EQ(bytes.size(), 65536u);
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
    EXPECT_EQ(loaded.WriteToBuffer(), bytes);
    EXPECT_THAT(TakeLog(Level::Warning), SizeIs(0));
    EXPECT_TRUE(Save() && !Exists("save.dat.unreadable"));
}

TEST_F(SaveFile, GrowsByDoublingAndKeepsTheTailOfALongerOne) {
    Profile().GetLevelScore(std::string(35'000, 'x'), Difficulty::Easy);
    ASSERT_TRUE(Save());
    const std::string longer = Read();
    EXPECT_EQ(longer.size(), 131072u);
    Profile().ResetProgression();
    ASSERT_TRUE(Save());
    EXPECT_EQ(Read().substr(65536), longer.substr(65536));
    EXPECT_TRUE(StartOn(Read()).levelScores.empty());
}

TEST_F(SaveFile, AnOlderRecordIsImported) {
    UserData& loaded = StartOn(FileWith("daily", std::nullopt));
    ExpectTheProgress(loaded);
    EXPECT_EQ(loaded.settings->framerateCap, 60);
    EXPECT_FALSE(loaded.HasFinishedTutorial);
    EXPECT_THAT(TakeLog(Level::Warning), SizeIs(0));
}

TEST_F(SaveFile, AnOlderRecordWithoutScoresOrWorldsKeepsItsNumbersAndSettings) {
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

TEST_F(SaveFile, ARecordFromALaterVersionWithMembersOfItsOwnLoadsWhole) {
    UserData full;
    Fill(full);
    ObjectGraph graph = Saves::WriteProfile(full);
    for (auto& [id, object] : graph.objects)
        if (auto* record = std::get_if<Saves::ClassObject>(&object); record && !record->info->type.isSystem) {
            Saves::ClassInfo info = *record->info;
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

TEST_F(SaveFile, AMissingOrOddMemberCostsOnlyItsOwnGroup) {
    const UserData* loaded = &StartOn(FileWith("prestige", std::nullopt));
    EXPECT_FALSE(loaded->HasFinishedTutorial || loaded->earlyAdopter || loaded->numABadges);
    EXPECT_EQ(std::pair(loaded->Difficulty(), loaded->awardedAchievments.size()),
              std::pair(Difficulty::Hard, 2ul));

    EXPECT_EQ(StartOn(FileWith("difficulty", 7)).Difficulty(), Difficulty::Easy);
    EXPECT_THAT(StartOn(FileWith("gameplayKeyboardMap", std::string("<"))).awardedAchievments, SizeIs(2));
    EXPECT_THAT(TakeLog(Level::Warning), ElementsAre(testing::StartsWith("Holy moly!")));

    for (const char* member : {"daily", "settings", "worldProgression", "levelScores", "awards"}) {
        loaded = &StartOn(FileWith(member, Saves::Value()));
        EXPECT_TRUE(loaded->settings && loaded->HasFinishedTutorial) << member;
    }
    Profile().worldProgression[8] = nullptr;
    EXPECT_FALSE(StartOn(Profile().WriteToBuffer()).worldProgression.Contains(8));
}

TEST_F(SaveFile, WhatCannotBeUnderstoodIsKeptOnceBeforeItIsOverwritten) {
    const std::string whole = FileWith("savedDay", 1);
    ObjectGraph text;
    text.objects.emplace(1, "no profile");
    // A load that fails tells where the file is kept: in a copy made at once, whatever the file's size, also
    // one too short to hold a length. One too large to be read is not copied, for it may hold far less than
    // it measures: the load names the file itself, and the save moves it aside.
    const std::string tooLarge =
        std::string(4, '\0') + whole.substr(4) + std::string(Engine::largestDataFile, '\0');
    const struct {
        std::string bytes;
        bool isSuccess;
        int warnings;
        std::string copy;
        bool isCopiedAtLoad = true;
    } cases[] = {
        {"", false, 3, "save.dat.unreadable"},
        {std::string(4, '\0'), true, 0, ""},
        {whole.substr(0, 3), false, 3, "save.dat.unreadable.1"},
        {whole.substr(0, whole.size() / 2), false, 2, "save.dat.unreadable.2"},
        {"Not a save at all", false, 2, "save.dat.unreadable.3"},
        {"\xff\xff\xff\xff" + whole.substr(4), false, 1, "save.dat.unreadable.4"},
        {std::string(4, '\0') + whole.substr(4), true, 0, "save.dat.unreadable.5"},
        {FileOf(text), false, 0, "save.dat.unreadable.6"},
        {tooLarge, false, 4, "save.dat.unreadable.7", false},
    };
    for (const auto& [bytes, isSuccess, warnings, copy, isCopiedAtLoad] : cases) {
        SCOPED_TRACE(copy);
        UserData& loaded = StartOn(bytes);
        EXPECT_TRUE(loaded.isLoaded && !loaded.IsBuzy() && loaded.levelScores.empty());
        EXPECT_EQ(loaded.LoadWasSuccessful, isSuccess);
        EXPECT_THAT(TakeLog(Level::Warning), SizeIs(warnings));
        const fs::path keptAt = data.Path() / (isCopiedAtLoad ? copy : "save.dat");
        const ino_t file = Inode("save.dat");
        if (!isSuccess) {
            EXPECT_EQ(UserDataWindows::UnreadableFileKeptAt(), keptAt);
            // Another try fails the same way, keeps no second copy and leaves the profile as it was.
            loaded.prestige = 5;
            loaded.Load();
            EXPECT_EQ(std::pair(loaded.LoadWasSuccessful, loaded.prestige), std::pair(false, 5));
            EXPECT_EQ(UserDataWindows::UnreadableFileKeptAt(), keptAt);
            TakeLog(Level::Warning);
        }
        EXPECT_FALSE(!isCopiedAtLoad && Exists(copy));
        EXPECT_TRUE(Save() && Save());
        EXPECT_TRUE(copy.empty() || Read(copy) == bytes);
        // Moved aside, not copied.
        EXPECT_TRUE(isCopiedAtLoad || Inode(copy) == file);
    }
    // A file that loads is not copied: the numbers would have moved on.
    EXPECT_FALSE(Exists("save.dat.unreadable.8"));
    // What was too large to be a save is kept whole, and not carried on in the new one.
    EXPECT_EQ(Read().size(), std::size_t{UserData::kSaveDataMaxSize});
}

TEST_F(SaveFile, AFailedWriteOrCopyLeavesTheOldFileWhole) {
    // The copy that the load made is gone, and there is no room for another.
    StartOn("dam");
    fs::remove(data.Path() / "save.dat.unreadable");
    EXPECT_FALSE(SaveWithRoomFor(0));
    EXPECT_EQ(Read(), "dam");

    const std::string whole = FileWith("savedDay", 1);
    StartOn(whole).ResetProgression();
    EXPECT_FALSE(SaveWithRoomFor(1000));
    EXPECT_THAT(TakeLog(Level::Warning), ElementsAre(testing::StartsWith("File io save failed ")));
    EXPECT_EQ(Read(), whole);
    EXPECT_FALSE(Profile().IsBuzy());
    EXPECT_THAT(Files(), testing::Each(testing::Not(testing::HasSubstr(".new"))));
}

// A link planted where the game writes, by another user or a program, would have the game write over the
// file that it leads to. The game writes nothing through a link, and a save refused for one says why.
TEST_F(SaveFile, NothingIsWrittenThroughALinkInTheDataFolder) {
    const fs::path elsewhere = data.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path target = elsewhere / "someone's file";
    const struct {
        std::string link;
        bool isSaved;
    } cases[] = {{"save.dat.new", true},
                 {"preferences.txt.new", true},
                 {"save.dat.unreadable", true},
                 {"save.dat", false},
                 {"preferences.txt", false}};
    for (const auto& [link, isSaved] : cases) {
        SCOPED_TRACE(link);
        data.Write("elsewhere/someone's file", "theirs");
        StartOn("damaged, so that a save first copies it");
        fs::remove(data.Path() / link);
        fs::create_symlink(target, data.Path() / link);
        Profile().prestige = 3;
        Engine::Preferences::SetInt("vsync", 0);
        EXPECT_EQ(Save() && Engine::Preferences::Save(), isSaved);
        if (!isSaved) {
            EXPECT_THAT(TakeLog(Level::Warning), testing::Contains(testing::HasSubstr("the link")));
        }
        EXPECT_EQ(Engine::ReadFile(target), "theirs");
        if (isSaved) {
            EXPECT_EQ(StartOn(Read()).prestige, 3);
        }
        fs::remove_all(data.Path());
        fs::create_directory(data.Path());
    }
}

// Only a plain file is read as a save, through a link too, so that a save kept elsewhere loads; but nothing
// is copied from where a link leads, which may be anyone's file, nor from a pipe or a device, which would be
// read for ever. A save stopped by one of them tells which file is in the way.
TEST_F(SaveFile, WhatIsNotAPlainFileIsNeitherCopiedNorSavedOverAndTheSaveSaysWhy) {
    const fs::path save = data.Path() / "save.dat";
    const fs::path elsewhere = data.Path() / "elsewhere";
    const std::string whole = FileWith("savedDay", 1);
    const struct {
        std::string what;
        std::function<void()> make;
        bool isLoaded;
    } cases[] = {
        {"a link to a private file",
         [&] {
             data.Write("elsewhere", "a private key");
             fs::permissions(elsewhere, fs::perms::owner_read | fs::perms::owner_write);
             fs::create_symlink(elsewhere, save);
         },
         false},
        {"a link to a save",
         [&] {
             data.Write("elsewhere", whole);
             fs::create_symlink(elsewhere, save);
         },
         true},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", save); }, false},
        // A save kept elsewhere, out of reach.
        {"a link that leads nowhere", [&] { fs::create_symlink(elsewhere, save); }, false},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); }, false},
        {"a folder", [&] { fs::create_directory(save); }, false},
    };
    for (const auto& [what, make, isLoaded] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(data.Path());
        fs::create_directory(data.Path());
        make();
        Restart();
        Profile().Load();
        EXPECT_EQ(Profile().LoadWasSuccessful, isLoaded);
        EXPECT_EQ(Profile().numSBadges, isLoaded ? 14 : 0);
        if (!isLoaded) {
            EXPECT_EQ(UserDataWindows::UnreadableFileKeptAt(), save);
        }
        Profile().prestige = 3;
        EXPECT_FALSE(Save());
        EXPECT_EQ(UserDataWindows::WhatStoppedTheLastSave(),
                  SaveObstacle({SaveObstacle::Kind::NotAPlainFile, save}));
        EXPECT_THAT(Files(), testing::Each(testing::Not(testing::HasSubstr(".unreadable"))));
        if (fs::exists(elsewhere)) {
            EXPECT_EQ(Read("elsewhere"), isLoaded ? whole : "a private key");
        }
        TakeLog(Level::Warning);
    }
    // Another failure is told as it was before.
    fs::remove_all(data.Path());
    EXPECT_FALSE(SaveWithRoomFor(0));
    EXPECT_EQ(UserDataWindows::WhatStoppedTheLastSave(), std::nullopt);
}

// A save, or the copy of one that could not be read, may be read by no more users than the file before it.
TEST_F(SaveFile, ASaveAndTheCopyOfOneAreReadableByNoMoreThanTheFileBefore) {
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    data.Write("save.dat", "damaged");
    fs::permissions(data.Path() / "save.dat", ownerOnly);
    Restart();
    Profile().Load();
    ASSERT_FALSE(Profile().LoadWasSuccessful);
    ASSERT_TRUE(Save());
    for (const char* file : {"save.dat.unreadable", "save.dat"})
        EXPECT_EQ(fs::status(data.Path() / file).permissions(), ownerOnly) << file;
}

// Each round a copy of the game saves a profile that differs from the one on disk and is killed at a random
// moment of that save; the file read back must be one of the two profiles, whole, and the next save must
// work.
TEST_F(SaveFile, AKillAtAnyMomentOfSavingLeavesTheOldOrTheNewProfileWhole) {
    constexpr int rounds = 500;
    using Clock = std::chrono::steady_clock;
    Profile().Load();
    Fill(Profile());
    const auto bytesWith = [](int prestige) {
        Profile().prestige = prestige;
        return Profile().WriteToBuffer();
    };
    const auto saveWith = [](int prestige) {
        return [prestige] {
            Profile().prestige = prestige;
            return Save() ? 0 : 1;
        };
    };
    ASSERT_TRUE(Save());

    // Kills are spread over a little more than a whole save takes.
    Clock::duration longest{};
    for (int prestige = 1; prestige <= 5; ++prestige) {
        int ready;
        const pid_t child = Fork(saveWith(prestige), ready);
        AwaitStart(ready);
        const Clock::time_point start = Clock::now();
        ASSERT_EQ(Reap(child), 0);
        longest = std::max(longest, Clock::now() - start);
    }
    const double window = 1.5 * std::chrono::duration<double>(longest).count();

    std::string onDisk = Read();
    ASSERT_EQ(onDisk, bytesWith(5));
    Engine::Random random(16);
    std::map<std::string, int> outcomes;
    for (int round = 0; round < rounds; ++round) {
        const int prestige = 100 + round;
        const std::string next = bytesWith(prestige);
        int ready;
        const pid_t child = Fork(saveWith(prestige), ready);
        AwaitStart(ready);
        std::this_thread::sleep_for(std::chrono::duration<double>(random.Range(0.f, 1.f) * window));
        ::kill(child, SIGKILL);
        const int end = Reap(child);
        ASSERT_TRUE(end == -SIGKILL || end == 0) << "round " << round << " ended with " << end;

        const std::string found = Read();
        ASSERT_TRUE(found == onDisk || found == next)
            << "round " << round << ": neither profile, " << found.size() << " bytes";
        UserData loaded;
        ASSERT_TRUE(loaded.DecodeBytes(found)) << round;
        ++outcomes[found == next ? "new" : "old"];
        onDisk = found;
    }
    // Both outcomes show that the kills fell inside the save.
    EXPECT_GT(outcomes["old"], 0);
    EXPECT_GT(outcomes["new"], 0);

    Profile().prestige = 7;
    EXPECT_TRUE(Save());
    EXPECT_EQ(StartOn(Read()).prestige, 7);
    EXPECT_FALSE(Exists("save.dat.new") || Exists("save.dat.unreadable"));
}

// Two copies of the game on one data folder, as where the folder cannot be held for one of them (where it
// can, the second copy is refused): each round both save their own profile over and over, and both are
// killed at a random moment. The file read back must be one of the profiles, whole, every time.
TEST_F(SaveFile, TwoCopiesSavingToOneFolderAndKilledAtAnyMomentLeaveAWholeProfile) {
    constexpr int rounds = 150;
    constexpr float longestWait = 0.01f;
    Profile().Load();
    Fill(Profile());
    ASSERT_TRUE(Save());
    const auto bytesWith = [](int prestige) {
        UserData profile = Profile();
        profile.prestige = prestige;
        return profile.WriteToBuffer();
    };
    const auto saveOverAndOver = [](int prestige) {
        return [prestige] {
            Profile().prestige = prestige;
            for (;;)
                Save();
            return 0;
        };
    };

    // Gives the profile's prestige.
    const auto IsWhole = [&](const std::string& found, int& prestige) {
        UserData loaded;
        try {
            loaded.DecodeBytes(found);
        } catch (const Saves::StreamError&) {
            return false;
        }
        prestige = loaded.prestige;
        return loaded.LoadWasSuccessful && found == bytesWith(loaded.prestige);
    };
    using Clock = std::chrono::steady_clock;
    Engine::Random random(24);
    int roundsWithANewProfile = 0;
    for (int round = 0; round < rounds; ++round) {
        const int first = 1000 + 2 * round;
        int ready[2];
        const Killed copies(
            {Fork(saveOverAndOver(first), ready[0]), Fork(saveOverAndOver(first + 1), ready[1])});
        for (const int copy : ready)
            AwaitStart(copy);
        // A third copy starts while they save, and loads what they have written so far.
        const auto killAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(random.Range(0.f, longestWait)));
        int prestige = 0;
        do
            ASSERT_TRUE(IsWhole(Read(), prestige)) << "round " << round << ", loaded while saving";
        while (Clock::now() < killAt);
        ASSERT_THAT(copies.KillAll(), testing::Each(-SIGKILL)) << "round " << round;

        ASSERT_TRUE(IsWhole(Read(), prestige)) << "round " << round;
        roundsWithANewProfile += prestige >= first;
    }
    // Most kills fell while both copies saved.
    EXPECT_GT(roundsWithANewProfile, rounds / 2);
    // What the kills cut off is left, and goes when a game next holds the folder.
    const std::string_view save = UserDataWindows::saveFileName;
    Engine::RemoveLeftTemporaries(data.Path(), {&save, 1});
    EXPECT_THAT(Files(), testing::Each(testing::Not(testing::HasSubstr(".new"))));
}

// The lock by which a game holds its data folder: a second holder is refused while the first lives, and a
// first that is killed holds it no longer.
TEST_F(SaveFile, AFolderIsHeldByOneGameUntilItEndsAlsoByAKill) {
    const fs::path lockFile = data.Path() / "running.lock";
    int ready;
    const Killed first({Fork(
        [&] {
            const Engine::FileLock lock(lockFile);
            for (;;)
                ::pause();
            return 0;
        },
        ready)});
    AwaitStart(ready);
    const auto isHeldElsewhere = [&] {
        try {
            const Engine::FileLock lock(lockFile);
            return false;
        } catch (const Engine::FileLock::HeldElsewhere& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(lockFile.string()));
            return true;
        }
    };
    const auto start = std::chrono::steady_clock::now();
    while (!isHeldElsewhere() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(isHeldElsewhere());

    EXPECT_THAT(first.KillAll(), testing::ElementsAre(-SIGKILL));
    EXPECT_FALSE(isHeldElsewhere());
}

// A full disk, made by a limit on the size of the files that a copy of the game may write: a save that does
// not fit is told as failed, and the old file stays whole. The preferences are a few bytes, the profile 64
// KiB.
TEST_F(SaveFile, AFullDiskFailsTheSaveAndKeepsTheOldFilesWhole) {
    Profile().Load();
    Fill(Profile());
    ASSERT_TRUE(Save());
    Engine::Preferences::SetInt("vsync", 1);
    ASSERT_TRUE(Engine::Preferences::Save());
    const std::string oldSave = Read();
    const std::string oldPreferences = Read("preferences.txt");

    enum Saved { Nothing = 0, ProfileSaved = 1, PreferencesSaved = 2 };
    const struct {
        rlim_t limit;
        int saved;
    } cases[] = {
        {0, Nothing}, {5, Nothing}, {65535, PreferencesSaved}, {65536, ProfileSaved | PreferencesSaved}};
    for (const auto& [limit, saved] : cases) {
        SCOPED_TRACE(limit);
        int ready;
        const pid_t child = Fork(
            [limit] {
                const rlimit bytes{limit, limit};
                if (::setrlimit(RLIMIT_FSIZE, &bytes) != 0 || ::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
                    return 100;
                Profile().prestige = 42;
                Engine::Preferences::SetInt("vsync", 2);
                return (Save() ? ProfileSaved : Nothing) |
                       (Engine::Preferences::Save() ? PreferencesSaved : Nothing);
            },
            ready);
        AwaitStart(ready);
        ASSERT_EQ(Reap(child), saved);
        EXPECT_FALSE(Exists("save.dat.new") || Exists("preferences.txt.new"));
        EXPECT_EQ(Read() == oldSave, !(saved & ProfileSaved));
        EXPECT_EQ(Read("preferences.txt"), saved & PreferencesSaved ? "vsync 2\n" : oldPreferences);
        EXPECT_EQ(StartOn(Read()).prestige, saved & ProfileSaved ? 42 : 13);
        data.Write("preferences.txt", oldPreferences);
        data.Write("save.dat", oldSave);
    }
}

TEST_F(SaveFile, AGoodFileThatCouldNotBeReachedAtBootIsNotLost) {
    fs::remove_all(data.Path());
    Engine::WriteFileAtomically(data.Path(), "a file where the folder should be");
    Profile().prestige = 5;
    Profile().Load();
    EXPECT_TRUE(Profile().isLoaded && !Profile().LoadWasSuccessful && !Profile().IsBuzy());
    EXPECT_EQ(Profile().prestige, 5);

    fs::remove(data.Path());
    const std::string whole = FileWith("savedDay", 1);
    data.Write("save.dat", whole);
    EXPECT_TRUE(Save());
    EXPECT_EQ(Read("save.dat.unreadable"), whole);
}

TEST_F(SaveFile, DamageAnywhereLoadsAsSomeUsableProfile) {
    const std::string whole = FileWith("savedDay", 1);
    Engine::Random random(1);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] = static_cast<char>(random.Bits());
        UserData profile;
        profile.DecodeBytes(damaged);
        EXPECT_LT(static_cast<unsigned>(profile.Difficulty()), 4u) << at;
        EXPECT_TRUE(UserData().DecodeBytes(profile.WriteToBuffer())) << at;
    }
}

TEST_F(SaveFile, AConsoleSlotTakesOneJobAtATime) {
    struct Console : IConsoleSaves {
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
    EXPECT_THROW(backEnd.Load(Profile()), std::logic_error);
    console.onCanceled({});
    EXPECT_TRUE(Profile().isDirty);
    backEnd.SaveGame(Profile(), Profile().WriteToBuffer(), note);
    console.onGameSaved({});
    console.onGameSaved({});
    EXPECT_THAT(results, testing::ElementsAre(false, true));

    UserData loaded;
    backEnd.Load(loaded);
    console.onLoadError({});
    EXPECT_TRUE(loaded.isLoaded && !loaded.LoadWasSuccessful);
    backEnd.Load(loaded);
    console.onGameLoaded({});
    ExpectTheProgress(loaded);
}

} // namespace
} // namespace Vornhalt::Tovrask
