#include "app/DataFolderLock.h"
#include "support/Copies.h"
#include "support/FailingLocks.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Vornhalt {
namespace {

namespace fs = std::filesystem;

/// Whose files root is not, as a player's are not each other's.
constexpr uid_t anotherUser = 65534;

/// What a game started on the folder meets: "held", "goes on: WHY" or "refused: WHY".
std::string Outcome(const fs::path& folder) {
    try {
        const DataFolderLock lock(folder);
        return lock.IsHeld() ? "held" : "goes on: " + lock.Unheld();
    } catch (const std::exception& error) {
        return std::string("refused: ") + error.what();
    }
}

/// The outcome for a player of the folder: when the tests run as root, which may open any file, a copy of
/// this process runs as another user, to whom what root made there belongs to someone else.
std::string OutcomeForAPlayer(const fs::path& folder) {
    return Testing::InACopy([&] {
        const bool isPlayer = ::geteuid() != 0 || (::setgid(anotherUser) == 0 && ::setuid(anotherUser) == 0);
        return isPlayer ? Outcome(folder) : "not a player";
    });
}

// A lock in the way of which stands something that the player can mend refuses the game, with the file and
// what to do; only a folder that cannot be locked at all lets the game go on, and says so.
TEST(DataFolderLock, RefusesWhatThePlayerCanMendAndGoesOnOnlyWhereNothingCanLock) {
    const Testing::TemporaryFolder data;
    const fs::path lockFile = data.Path() / DataFolderLock::fileName;
    const std::string refused =
        "refused: The data folder cannot be held for this game alone: " + lockFile.string();
    const std::string remove = ": remove it, and it is made anew";
    const bool isRoot = ::geteuid() == 0;
    // Root's own file stands for another user's; elsewhere the player's own file that they may not read.
    const auto othersFile = [&](mode_t mode) {
        const int descriptor = ::open(lockFile.c_str(), O_CREAT | O_WRONLY, 0);
        ::close(descriptor);
        ::chmod(lockFile.c_str(), isRoot ? mode : mode & 0444);
    };
    const struct {
        std::string what;
        std::function<void()> make;
        int lockError;
        testing::Matcher<std::string> outcome;
    } cases[] = {
        {"nothing", [] {}, 0, "held"},
        {"a lock file", [&] { othersFile(0666); }, 0, "held"},
        {"a link", [&] { fs::create_symlink("/etc/hostname", lockFile); }, 0,
         refused + " is a link" + remove},
        {"a dangling link", [&] { fs::create_symlink("nowhere", lockFile); }, 0,
         refused + " is a link" + remove},
        {"a folder", [&] { fs::create_directory(lockFile); }, 0, refused + " is a folder" + remove},
        {"a pipe", [&] { ::mkfifo(lockFile.c_str(), 0666); }, 0, refused + " is not a plain file" + remove},
        {"a file of another user", [&] { othersFile(0600); }, 0,
         refused + (isRoot ? " belongs to another user, who alone may read it" : " may not be read") +
             remove},
        {"a file of another user that all may read", [&] { othersFile(0644); }, 0, "held"},
        {"a file system without locks", [] {}, ENOLCK,
         testing::StartsWith("goes on: the data folder is not held for this game alone")},
        {"a file system that cannot lock", [] {}, EOPNOTSUPP, testing::EndsWith("Operation not supported")},
        {"a lock that fails otherwise", [] {}, EIO,
         refused.substr(0, refused.size() - lockFile.string().size()) + "Cannot lock " + lockFile.string() +
             ": Input/output error"},
    };
    for (const auto& [what, make, lockError, outcome] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(lockFile);
        ::chmod(data.Path().c_str(), 0777);
        make();
        std::optional<Testing::FailingLocks> failing;
        if (lockError)
            failing.emplace(lockError);
        EXPECT_THAT(OutcomeForAPlayer(data.Path()), outcome);
    }
}

// Where the folder has no room for another file, the lock cannot be made, as where the folder may not be
// written, and the game goes on with the save that is there.
TEST(DataFolderLock, GoesOnInAFolderWithNoRoomForAnotherFile) {
    const Testing::TemporaryFolder data;
    const std::string cannotMount = "cannot mount";
    // A small file system of its own, seen by the copy alone and gone with it, filled with empty files.
    const std::string outcome = Testing::InACopy([&] {
        const bool isMounted =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("tovrask-full", data.Path().c_str(), "tmpfs", 0, "size=1m,nr_inodes=8") == 0;
        if (!isMounted)
            return cannotMount;
        for (int file = 0;; ++file) {
            const int descriptor =
                ::open((data.Path() / ("f" + std::to_string(file))).c_str(), O_CREAT | O_WRONLY, 0644);
            if (descriptor < 0)
                break;
            ::close(descriptor);
        }
        return Outcome(data.Path());
    });
    if (outcome == cannotMount)
        GTEST_SKIP() << "This user may not mount a file system of its own";
    EXPECT_THAT(outcome, testing::StartsWith("goes on: the data folder is not held for this game alone"));
    EXPECT_THAT(outcome, testing::EndsWith("No space left on device"));
}

// A second game on the folder is refused while the first lives, and a first that is killed holds it no
// longer.
TEST(DataFolderLock, HoldsTheFolderForOneGameUntilItEndsAlsoByAKill) {
    const Testing::TemporaryFolder data;
    int ready;
    const Testing::Killed first({Testing::Fork(
        [&] {
            // The test's own looks hold the folder for a moment each, so the first game tries until it holds
            // it.
            for (;;) {
                try {
                    const DataFolderLock lock(data.Path());
                    for (;;)
                        ::pause();
                } catch (const std::runtime_error&) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            return 0;
        },
        ready)});
    Testing::AwaitStart(ready);
    const std::string refused = "refused: Another copy of the game is running on the data folder " +
                                data.Path().string() + ": close it first";
    const auto start = std::chrono::steady_clock::now();
    while (!Outcome(data.Path()).starts_with(refused) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_THAT(Outcome(data.Path()), testing::StartsWith(refused));
    // The lock itself names its file.
    try {
        const Engine::FileLock lock(data.Path() / DataFolderLock::fileName);
        ADD_FAILURE() << "A second holder was let in";
    } catch (const Engine::FileLock::HeldElsewhere& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr((data.Path() / DataFolderLock::fileName).string()));
    }

    EXPECT_THAT(first.KillAll(), testing::ElementsAre(-SIGKILL));
    EXPECT_EQ(Outcome(data.Path()), "held");
}

TEST(DataFolderLock, RemovesOnlyTheTemporariesOfTheGamesOwnFilesThatACrashLeft) {
    const Testing::TemporaryFolder data;
    const std::vector<std::string> left = {"save.dat.new.12.3", "preferences.txt.new.1.20",
                                           "UserData.new.5.6", "save.dat.unreadable.new.7.8",
                                           "save.dat.unreadable.2.new.9.10"};
    const std::vector<std::string> others = {
        "notes.new.1.1",    "holiday photo.jpg.new.2024.12", "save.dat.new.1",
        "save.dat.new.x.1", "save.dat.unreadable.x.new.1.1", "mysave.dat.new.1.1",
        "save.dat"};
    for (const std::vector<std::string>* files : {&left, &others})
        for (const std::string& file : *files)
            data.Write(file, "bytes");

    ASSERT_EQ(Outcome(data.Path()), "held");
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(data.Path()))
        found.push_back(entry.path().filename().string());
    std::vector<std::string> kept = others;
    kept.push_back(std::string(DataFolderLock::fileName));
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(kept));
}

} // namespace
} // namespace Vornhalt
