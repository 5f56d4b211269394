/*
 * Holds the player's levels in memory as JSON documents by save name, and hands the whole set to
 * the save service after a change. Initialize has to fill the collection first: until then Levels
 * throws, which stops the changes, while GetSavedLevels gives an empty list. A document becomes a
 * level object only for a rename, or when a list entry is asked for one.
 */
#include "services/customlevels/CustomLevelManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "flow/session/LevelDefinition.h"
#include "services/customlevels/SaveData.h"

namespace Vornhalt {

using ZunJSON::JSONNode;

CustomLevelManager& CustomLevelManager::Instance() {
    return Engine::Global<CustomLevelManager>();
}

Routine CustomLevelManager::Initialize() {
    // A second run ends here, so it cannot replace the levels in memory with those of the file.
    if (IsLoaded())
        co_return;
    const JSONNode node;
    const auto service = Services::SaveData::GetService();
    // Load fills the node it is passed and the callback reads the captured one, so this relies on
    // copies of a node sharing their contents. The service stays alive in the coroutine until the
    // wait below is over.
    service->Load(node, {this, [this, node] { OnCustomLevelsLoaded(node); }});
    while (!IsLoaded())
        co_yield nextStep;
}

void CustomLevelManager::OnCustomLevelsLoaded(const JSONNode& node) {
    // Done even when the node is empty, since an existing collection is what counts as loaded and
    // ends the wait in Initialize.
    dataCollection.emplace();
    for (const auto& [name, document] : node.DictionaryValues())
        Levels()[name] = document;
}

CustomLevelManager::Documents& CustomLevelManager::Levels() {
    if (!IsLoaded())
        throw std::logic_error("The custom levels have not been loaded");
    return *dataCollection;
}

std::vector<SaveItem> CustomLevelManager::GetSavedLevels() const {
    Engine::Log::Info("GetSavedLevels");
    std::vector<SaveItem> items;
    if (!IsLoaded())
        return items;
    for (const auto& [name, document] : *dataCollection) {
        // Skipped entries are only left out of the list; they stay in the collection and are saved
        // again.
        if (name.empty() || document.Type() == ZunJSON::NodeType::NULL_)
            continue;
        Engine::Log::Info(". {}", name);
        items.push_back({SaveItemType::SavedLevel, document, name});
    }
    return items;
}

std::string CustomLevelManager::MakeUniqueName(std::string saveName) {
    // With "Intro" and "Intro Copy" both taken, the result is "Intro Copy Copy".
    while (Levels().Contains(saveName))
        saveName += " Copy";
    return saveName;
}

void CustomLevelManager::SetDataAndSave(const std::string& name, const JSONNode& json, Action onCompleted) {
    Engine::Log::Info("CustomLevelManager save in dataCollection {}", name);
    Levels()[name] = json;
    Save(std::move(onCompleted));
}

void CustomLevelManager::SetLevelAndSave(const Tovrask::LevelDefinition& level, Action onCompleted) {
    SetDataAndSave(level.SaveName, LevelDefinitionSerializer::Save(level), std::move(onCompleted));
}

void CustomLevelManager::Delete(const std::string& key, Action onCompleted) {
    Engine::Log::Info("Delete {}", key);
    Levels().Remove(key);
    Save(std::move(onCompleted));
}

void CustomLevelManager::Rename(const std::string& orgName, const std::string& newName,
                                const LevelDefinitionSerializer::SongLookup& getSongById,
                                Action onCompleted) {
    Engine::Log::Info("Rename");
    const bool isKnown = Levels().Contains(orgName);
    // A new name equal to the old one counts as taken. The callback runs on a refusal too, so a
    // caller waiting for it can go on.
    if (!isKnown || Levels().Contains(newName)) {
        Engine::Log::Info(isKnown ? "Level already exists " + newName : "Level not found " + orgName);
        onCompleted();
        return;
    }

    const JSONNode stored = Levels()[orgName];
    const auto level = LevelDefinitionSerializer::LoadLevelDefinition(stored, getSongById);
    Engine::Log::Info("Loaded {}", orgName);
    level->SaveName = newName;
    Engine::Log::Info("Set dataCollection renamed to {}", newName);
    // A level whose song was not found is written without a songId, which is why the stored one is
    // put back below.
    JSONNode renamed = LevelDefinitionSerializer::Save(*level);
    // The loaded level has no owner, so it is destroyed here, once its document has been made.
    Engine::Destroy(level);
    // The song may be missing only for now.
    if (stored["songId"].HasText())
        renamed.Set("songId", stored["songId"]);
    // Added in memory only: Delete then writes the new entry and the removal in a single save.
    Levels()[newName] = renamed;
    Delete(orgName, std::move(onCompleted));
}

void CustomLevelManager::Save(Action onCompleted) {
    Engine::Log::Info("CustomLevelManager saveData.Save(dataCollection) ");
    auto all = ZunJSON::ContainerBuilder::Dictionary();
    for (const auto& [name, document] : Levels())
        all.Add(name, document);
    Services::SaveData::GetService()->Save(all.Result(), std::move(onCompleted));
}

} // namespace Vornhalt
