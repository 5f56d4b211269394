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
    /// What stood in the way of the last save, when it failed for something that the player can put right.
    std::optional<SaveObstacle> obstacle;
};

/// A file that holds no profile that can be read is copied aside at once, so that the player can be told
/// where it is kept. Without a copy (of a link, a pipe, a file that may not be read, one too large to be a
/// save) the file itself stays where it is until a save moves it aside.
void KeepAside() {
    std::error_code unreachable;
    if (!fs::exists(fs::symlink_status(SavePath(), unreachable)))
        return;
    try {
        Engine::Global<SaveFile>().unreadableCopy =
            Engine::KeepUnreadableCopy(SavePath(), Engine::largestDataFile);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The save that could not be read was not copied: {}", error.what());
    }
}

/// False when there is no file. A link that leads nowhere is a file that cannot be read.
bool Decode(UserData& userData) {
    fs::create_directories(SaveDirectory());
    if (!fs::exists(fs::symlink_status(SavePath())))
        return false;
    Engine::Global<SaveFile>().isTakenIn =
        userData.DecodeBytes(Engine::ReadFile(SavePath(), Engine::largestDataFile));
    return true;
}

/// The file as it is, empty when there is none; none when it is too large to be a save, and so is kept aside
/// whole rather than carried on in the new one.
std::optional<std::string> ReadOld() {
    if (!fs::exists(SavePath()))
        return "";
    try {
        return Engine::ReadFile(SavePath(), Engine::largestDataFile);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::file_too_large)
            throw;
        return std::nullopt;
    }
}

void Write(std::string bytes) {
    const std::optional<std::string> old = ReadOld();
    bool& isTakenIn = Engine::Global<SaveFile>().isTakenIn;
    const bool isKept = !old || (!isTakenIn && old->find_first_not_of('\0') != std::string::npos);
    if (old && old->size() > bytes.size())
        bytes.append(*old, bytes.size());
    Engine::WriteFileAtomically(SavePath(), bytes,
                                isKept ? Engine::Replaced::KeptAside : Engine::Replaced::Dropped);
    isTakenIn = true;
}

std::optional<SaveObstacle> ObstacleIn(const std::exception& error) {
    if (const auto* inTheWay = dynamic_cast<const Engine::NotAPlainFile*>(&error))
        return SaveObstacle{SaveObstacle::Kind::NotAPlainFile, inTheWay->File()};
    if (const auto* refused = dynamic_cast<const Engine::NotPermitted*>(&error))
        return SaveObstacle{refused->IsOthers() ? SaveObstacle::Kind::AnothersFile
                                                : SaveObstacle::Kind::WriteProtected,
                            refused->File()};
    return std::nullopt;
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

std::optional<SaveObstacle> WhatStoppedTheLastSave() {
    return Engine::Global<SaveFile>().obstacle;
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
    std::optional<SaveObstacle>& obstacle = Engine::Global<SaveFile>().obstacle;
    obstacle.reset();
    try {
        Write(std::string(bytes));
        isSaved = true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("File io save failed {}", error.what());
        obstacle = ObstacleIn(error);
    }
    onComplete(isSaved);
}

} // namespace Vornhalt::Tovrask::UserDataWindows
