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
    /// The copy of the file that the last load could not read, when one was made.
    std::optional<fs::path> unreadableCopy;
};

/// A file that holds no profile that can be read is copied aside at once, whatever its size, so that the
/// player can be told where it is kept. Without a copy the file itself stays where it is until a save can
/// copy it.
void KeepAside() {
    std::error_code unreachable;
    if (!fs::exists(fs::symlink_status(SavePath(), unreachable)))
        return;
    try {
        Engine::Global<SaveFile>().unreadableCopy = Engine::KeepUnreadableCopy(SavePath());
    } catch (const std::exception& error) {
        Engine::Log::Warning("The save that could not be read was not copied: {}", error.what());
    }
}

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

fs::path UnreadableFileKeptAt() {
    return Engine::Global<SaveFile>().unreadableCopy.value_or(SavePath());
}

void Load(UserData& userData) {
    userData.isLoaded = false;
    SaveFile& saveFile = Engine::Global<SaveFile>();
    saveFile.isTakenIn = false;
    saveFile.unreadableCopy.reset();
    try {
        if (!Decode(userData)) {
            userData.SetDefaults();
            userData.LoadWasSuccessful = true;
        } else if (userData.LoadWasSuccessful) {
            MenuHelpers::UpdateQualitySettingsOnLoad();
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("TryLoad game failed: {}", error.what());
        Engine::Log::Warning("Inner: ");
        Engine::Log::Warning("StackTrace:\nUserDataWindows::Load {}", SavePath().string());
        userData.LoadWasSuccessful = false;
    }
    if (!userData.LoadWasSuccessful)
        KeepAside();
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
