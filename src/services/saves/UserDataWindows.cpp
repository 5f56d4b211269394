#include "services/saves/UserDataWindows.h"

#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "flow/session/MenuHelpers.h"
#include "services/profile/UserData.h"

namespace Vornhalt::Tovrask::UserDataWindows {
namespace {

namespace fs = std::filesystem;

struct SaveFile {
    /// False while the file may hold progress that the profile in memory does not.
    bool isTakenIn = false;
};

/// False when there is no file.
bool Decode(UserData& userData) {
    fs::create_directories(SaveDirectory());
    if (!fs::exists(SavePath()))
        return false;
    Engine::Global<SaveFile>().isTakenIn = userData.DecodeBytes(Engine::ReadFile(SavePath()));
    return true;
}

void Write(std::string bytes) {
    const std::string old = fs::exists(SavePath()) ? Engine::ReadFile(SavePath()) : "";
    bool& isTakenIn = Engine::Global<SaveFile>().isTakenIn;
    if (!isTakenIn && old.find_first_not_of('\0') != std::string::npos)
        Engine::KeepUnreadableCopy(SavePath());
    isTakenIn = true;

    if (old.size() > bytes.size())
        bytes.append(old, bytes.size());
    Engine::WriteFileAtomically(SavePath(), bytes);
}

} // namespace

fs::path SaveDirectory() {
    return Engine::Application::DataFolder();
}

fs::path SavePath() {
    return SaveDirectory() / saveFileName;
}

void Load(UserData& userData) {
    userData.isLoaded = false;
    Engine::Global<SaveFile>().isTakenIn = false;
    try {
        if (Decode(userData))
            MenuHelpers::UpdateQualitySettingsOnLoad();
        else
            userData.SetDefaults();
        userData.LoadWasSuccessful = true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("TryLoad game failed: {}", error.what());
        Engine::Log::Warning("Inner: ");
        Engine::Log::Warning("StackTrace:\nUserDataWindows::Load {}", SavePath().string());
        userData.LoadWasSuccessful = false;
    }
    userData.isLoaded = true;
}

void SaveGame(std::string_view bytes, const Callback<void(bool)>& onComplete) {
    bool isSaved = false;
    try {
        Write(std::string(bytes));
        isSaved = true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("File io save failed {}", error.what());
    }
    onComplete(isSaved);
}

} // namespace Vornhalt::Tovrask::UserDataWindows
