#include "engine/core/Files.h"
#include "support/Copies.h"
#include "support/TemporaryFolder.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <fmt/format.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Another program in the folder that swaps a file for a link and back as fast as it can, between the moments
/// at which the test looks.
class Swapper {
public:
    /// Swaps the names `file` and `other`, while it runs.
    Swapper(fs::path file, fs::path other) : file(std::move(file)), other(std::move(other)) {
        thread = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                if (isRunning)
                    ::renameat2(AT_FDCWD, this->file.c_str(), AT_FDCWD, this->other.c_str(), RENAME_EXCHANGE);
                isIdle = !isRunning;
            }
        });
    }

    /// Runs the body while the names are swapped, and gives the names back to the test only once nothing
    /// moves them any longer.
    template <class Body>
    void While(Body body) {
        isRunning = true;
        body();
        isRunning = false;
        isIdle = false;
        while (!isIdle)
            std::this_thread::yield();
    }

private:
    fs::path file;
    fs::path other;
    std::atomic<bool> isRunning = false;
    std::atomic<bool> isIdle = false;
    std::jthread thread;
};

mode_t Mode(const fs::path& file) {
    struct stat status {};
    ::lstat(file.c_str(), &status);
    return status.st_mode;
}

// A program of another user in a shared folder swaps the file, between one moment and the next, for a link to
// the player's private file, or to one that all may write: the player's file is copied and written with its
// own mode, and the other is never copied, nor lends its mode to a new file.
TEST(Files, ALinkSwappedInAtAnyMomentIsNeitherCopiedNorLendsItsMode) {
    constexpr int rounds = 400;
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "save.dat";
    const fs::path other = folder.Path() / "swapped";
    const fs::path target = folder.Path() / "elsewhere";
    const auto makeBoth = [&] {
        fs::remove(file);
        fs::remove(other);
        folder.Write("save.dat", "damaged");
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        fs::create_symlink(target, other);
    };
    folder.Write("elsewhere", "a private key");
    fs::permissions(target, fs::perms::all);
    Swapper swapper(file, other);

    int copies = 0;
    for (int round = 0; round < rounds; ++round) {
        makeBoth();
        swapper.While([&] {
            try {
                const fs::path copy = KeepUnreadableCopy(file);
                ++copies;
                EXPECT_EQ(ReadFile(copy), "damaged") << round;
                EXPECT_EQ(Mode(copy) & 0777, 0600) << round;
                fs::remove(copy);
            } catch (const NotAPlainFile&) {
            }
        });
    }
    int writes = 0;
    for (int round = 0; round < rounds; ++round) {
        makeBoth();
        swapper.While([&] {
            try {
                WriteFileAtomically(file, "new");
                ++writes;
            } catch (const NotAPlainFile&) {
            }
        });
        // Whatever was replaced, each plain file is the player's alone.
        for (const fs::path& name : {file, other}) {
            EXPECT_TRUE(!S_ISREG(Mode(name)) || (Mode(name) & 0777) == 0600) << round << " " << name;
        }
        EXPECT_EQ(ReadFile(target), "a private key");
    }
    // Both were met.
    EXPECT_GT(copies, 0);
    EXPECT_GT(writes, 0);
}

// A program of another user in a shared folder links a file of theirs in at the name, one that all may write:
// it lends the player's copy and new save no more of its mode than a new file gets, while the player's own
// file passes its mode on whole. Under no mask, so that each mode asked for is the mode made.
TEST(Files, OnlyThePlayersOwnFilePassesItsModeOn) {
    constexpr uid_t anotherUser = 65534;
    const struct {
        const char* what;
        bool isOthers;
        mode_t before, after;
    } cases[] = {
        {"the player's private file", false, 0600, 0600},
        {"the player's file that all may write", false, 0666, 0666},
        {"another's file that all may write", true, 0666, 0644},
        {"another's file that a group may write", true, 0660, 0640},
    };
    const auto octal = [](mode_t mode) { return fmt::format("{:o}", mode & 0777); };
    for (const auto& [what, isOthers, before, after] : cases) {
        if (isOthers && ::geteuid() != 0)
            continue;
        const Testing::TemporaryFolder folder;
        const fs::path file = folder.Path() / "save.dat";
        const fs::path theirs = folder.Path() / "theirs";
        folder.Write("theirs", "damaged");
        const std::string outcome = Testing::InACopy([&] {
            ::umask(0);
            ::chmod(theirs.c_str(), before);
            if (isOthers && ::chown(theirs.c_str(), anotherUser, anotherUser) != 0)
                return std::string("not given away");
            ::link(theirs.c_str(), file.c_str());
            const fs::path copy = KeepUnreadableCopy(file);
            WriteFileAtomically(file, "new");
            return "copied " + octal(Mode(copy)) + ", written " + octal(Mode(file));
        });
        EXPECT_EQ(outcome, "copied " + octal(after) + ", written " + octal(after)) << what;
        EXPECT_EQ(ReadFile(theirs), "damaged") << what;
    }
}

/// How a write ends: "written", "refused: FILE, another's" or "refused: FILE, protected".
std::string WriteOutcome(const fs::path& file) {
    try {
        WriteFileAtomically(file, "new");
        return "written";
    } catch (const NotPermitted& refused) {
        return "refused: " + refused.File().string() + (refused.IsOthers() ? ", another's" : ", protected");
    }
}

// A save that may not be written, or in a folder that may not be, says so and whose it is, rather than let
// the player look for room: the file that another user left, as a start under sudo leaves one; a folder
// where the player may not make a file; a folder on storage that may only be read.
TEST(Files, AWriteRefusedForWantOfPermissionSaysWhereAndWhose) {
    constexpr uid_t anotherUser = 65534;
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "save.dat";
    const std::string notPossible = "not possible here";
    fs::permissions(folder.Path(), fs::perms::all);
    const auto asAnotherUser = [&](const fs::path& target) {
        return Testing::InACopy([&] {
            if (::geteuid() == 0 && (::setgid(anotherUser) != 0 || ::setuid(anotherUser) != 0))
                return notPossible;
            return WriteOutcome(target);
        });
    };
    const auto isRoot = ::geteuid() == 0;

    folder.Write("save.dat", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    if (isRoot) {
        EXPECT_EQ(asAnotherUser(file), "refused: " + file.string() + ", another's");
        fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        const fs::path mine = folder.Path() / "new.dat";
        EXPECT_EQ(asAnotherUser(mine), "refused: " + folder.Path().string() + ", another's");
    } else {
        fs::permissions(file, fs::perms::owner_read);
        EXPECT_EQ(WriteOutcome(file), "refused: " + file.string() + ", protected");
    }
    EXPECT_EQ(ReadFile(file), "old");

    const std::string readOnly = Testing::InACopy([&] {
        const bool isMounted =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount(folder.Path().c_str(), folder.Path().c_str(), nullptr, MS_BIND, nullptr) == 0 &&
            ::mount(nullptr, folder.Path().c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        return isMounted ? WriteOutcome(folder.Path() / "other.dat") : notPossible;
    });
    if (readOnly != notPossible) {
        EXPECT_EQ(readOnly, "refused: " + folder.Path().string() + ", protected");
    }
}

} // namespace
} // namespace Engine
