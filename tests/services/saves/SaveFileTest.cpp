#include "support/SaveFile.h"
#include "engine/core/Files.h"
#include "engine/host/Preferences.h"
#include "engine/math/Random.h"
#include "services/saves/UserDataWindows.h"
#include "support/Copies.h"

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Vornhalt::Tovrask {
namespace {

namespace fs = std::filesystem;
using Engine::Log::Level;
using Saves::ObjectGraph;
using Testing::AwaitStart;
using Testing::Fork;
using Testing::Killed;
using Testing::Reap;
using testing::SizeIs;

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

} // namespace
} // namespace Vornhalt::Tovrask
