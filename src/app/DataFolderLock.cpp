/*
 * Makes the data folder where it can and tries to hold the lock file in it. The outcomes split in
 * two: a folder that cannot be made or locked fills `unheld` and lets the game go on, while any
 * other failure is thrown. After construction either `lock` is set or `unheld` has text.
 */
#include "app/DataFolderLock.h"

#include "engine/host/Preferences.h"
#include "services/customlevels/SaveData.h"
#include "services/saves/UserDataWindows.h"

#include <array>
#include <stdexcept>

namespace Vornhalt {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::string notHeld =
        "the data folder is not held for this game alone, and a second game started on it "
        "is not refused: ";
    std::error_code cannotMake;
    std::filesystem::create_directories(folder, cannotMake);
    // A folder that already exists is no error here.
    if (cannotMake) {
        unheld = notHeld + "Cannot make " + folder.string() + ": " + cannotMake.message();
        return;
    }
    try {
        lock.emplace(folder / fileName);
    } catch (const Engine::FileLock::HeldElsewhere&) {
        throw std::runtime_error("Another copy of the game is running on the data folder " + folder.string() +
                                 ": close it first, or give this one another folder with --data-dir");
    } catch (const Engine::FileLock::Unavailable& error) {
        unheld = notHeld + error.what();
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("The data folder cannot be held for this game alone: ") +
                                 error.what());
    }
    // Without the lock another game may be writing here, and its temporaries must not be removed
    // under it.
    if (!lock)
        return;
    const std::array<std::string_view, 3> ownFiles = {Tovrask::UserDataWindows::saveFileName,
                                                      Engine::Preferences::fileName,
                                                      Services::DefaultSaveDataService::fileName};
    Engine::RemoveLeftTemporaries(folder, ownFiles);
}

} // namespace Vornhalt
