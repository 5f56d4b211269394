/*
 * Keeps one JSON object in a file in the application's data folder. GetService makes a new service
 * for each call, so the one fact that must outlast a service, whether the old file has to be kept
 * aside, lives in a global record that Load sets and Save clears. Errors in reading or writing are
 * logged and become a Result, and the callback runs before the method returns.
 */
#include "services/customlevels/SaveData.h"

#include "engine/core/Enum.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "framework/text/Encoding.h"

namespace Vornhalt::Services {
namespace {

namespace fs = std::filesystem;
using ZunJSON::JSONNode;
using ZunJSON::NodeType;

struct DataFile {
    // True from a failed load until a write succeeds.
    bool needsCopy = false;
};

} // namespace

std::unique_ptr<ISaveDataService> SaveData::GetService() {
    return std::make_unique<DefaultSaveDataService>();
}

void SaveData::MergeJSON(JSONNode target, const JSONNode& source) {
    // An object without entries has a type of its own, EMPTY_DICTIONARY, and so throws here as
    // well.
    if (source.Type() != NodeType::DICTIONARY)
        throw ZunJSON::JSONError(fmt::format("Could not merge. Source is not a dictionary node. - {} {}",
                                             Engine::EnumName(source.Type()), source.ToString()));
    for (const auto& [key, value] : source.DictionaryValues())
        target.Set(key, value);
}

fs::path DefaultSaveDataService::Path() {
    return Engine::Application::DataFolder() / fileName;
}

void DefaultSaveDataService::Save(const JSONNode& json, Action onCompleted) {
    Engine::Log::Info("Saving to: {}", Path().string());
    try {
        bool& needsCopy = Engine::Global<DataFile>().needsCopy;
        fs::create_directories(Path().parent_path());
        // After a failed load the file may still hold levels that could not be read, so the first
        // write keeps it aside.
        Engine::WriteFileAtomically(Path(), json.ToString(),
                                    needsCopy ? Engine::Replaced::KeptAside : Engine::Replaced::Dropped);
        // Reached only when the write did not throw; otherwise the next save still keeps the old
        // file.
        needsCopy = false;
        result = SaveData::Result::Success;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        result = SaveData::Result::Failed;
    }
    // Outside the try block, so it follows both outcomes and an exception from the callback is not
    // recorded as a failed save.
    onCompleted();
}

void DefaultSaveDataService::Load(JSONNode json, Action onCompleted) {
    Engine::Log::Info("Loading from: {}", Path().string());
    bool holdsNothing = false;
    try {
        if (fs::exists(Path())) {
            const JSONNode kept = JSONNode::CreateFromString(
                Encoding::DecodeMarked(Engine::ReadFile(Path(), Engine::largestDataFile)));
            // Noted before the merge, which throws for an empty object. Such a load counts as
            // Failed, but its file has nothing worth keeping aside.
            holdsNothing = kept.Type() == NodeType::EMPTY_DICTIONARY;
            SaveData::MergeJSON(json, kept);
            result = SaveData::Result::Success;
        } else {
            Engine::Log::Warning("SaveDataService.Load: Missing file");
            result = SaveData::Result::FailedFileNotFound;
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("SaveDataService.Load: {}", error.what());
        result = SaveData::Result::Failed;
    }
    // A later load that succeeds does not clear the flag. A missing file has its own result and
    // does not set it.
    Engine::Global<DataFile>().needsCopy |= result == SaveData::Result::Failed && !holdsNothing;
    onCompleted();
}

} // namespace Vornhalt::Services
