#include "engine/host/Preferences.h"

#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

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

TEST_F(DeviceServices, OnlyAnAddressIsOpened) {
    for (const char* address : {"--help", "ssh://host", "https://example.org/a; rm"})
        Application::OpenAddress(address);
    EXPECT_THAT(host.openedAddresses, testing::ElementsAre("https://example.org/a; rm"));
}

} // namespace
} // namespace Engine
