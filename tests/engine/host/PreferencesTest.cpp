#include "engine/host/Preferences.h"

#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <sys/stat.h>

namespace Engine {
namespace {

class DeviceServices : public Testing::EngineTest {
public:
    std::filesystem::path file = data.Path() / "preferences.txt";
};

TEST_F(DeviceServices, APreferenceIsOnDiskByTheEndOfItsUpdate) {
    Preferences::SetInt("frameLimit", -60);
    Step();
    EXPECT_EQ(ReadFile(file), "frameLimit -60\n");
    Restart();
    EXPECT_EQ(Preferences::GetInt("frameLimit"), -60);
    EXPECT_EQ(Preferences::GetInt("vsync", 7), 7);
}

TEST_F(DeviceServices, ADamagedPreferenceFileIsKeptAndAFailedWriteLeavesTheOldOne) {
    data.Write("preferences.txt", "vsync 1\n???\n");
    Restart();
    Preferences::SetInt("vsync", Preferences::GetInt("vsync") + 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(ReadFile(file.string() + ".unreadable"), "vsync 1\n???\n");

    Preferences::SetInt("vsync", 3);
    {
        const Testing::FullDisk full;
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(ReadFile(file), "vsync 2\n");

    // Not lost: the game writes it once more as it closes.
    Restart();
    EXPECT_EQ(ReadFile(file), "vsync 3\n");
}

// A pipe would keep the start waiting, a device or a huge file would take all memory: the game starts on its
// defaults, keeps the file aside where it can and writes nothing over one that it cannot.
TEST_F(DeviceServices, APreferenceFileThatIsNotAPlainOneOfAFewBytesIsNotRead) {
    const std::string tooLarge = "vsync 1\n" + std::string(largestDataFile, ' ');
    const struct {
        std::string what;
        std::function<void()> make;
        bool isSaved;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, false},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, false},
        {"a huge file", [&] { data.Write("preferences.txt", tooLarge); }, true},
    };
    for (const auto& [what, make, isSaved] : cases) {
        SCOPED_TRACE(what);
        // The change that the last case could not save is tried once more, as the game closes, in its folder.
        Restart();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directory(data.Path());
        make();
        Restart();
        EXPECT_FALSE(Preferences::Has("vsync"));
        Preferences::SetInt("vsync", 0);
        EXPECT_EQ(Preferences::Save(), isSaved);
        if (isSaved) {
            EXPECT_EQ(ReadFile(file), "vsync 0\n");
            EXPECT_EQ(ReadFile(file.string() + ".unreadable").size(), tooLarge.size());
        }
        TakeLog(Log::Level::Warning);
    }
}

TEST_F(DeviceServices, OnlyAnAddressIsOpened) {
    for (const char* address : {"--help", "ssh://host", "https://example.org/a; rm"})
        Application::OpenAddress(address);
    EXPECT_THAT(host.openedAddresses, testing::ElementsAre("https://example.org/a; rm"));
}

} // namespace
} // namespace Engine
