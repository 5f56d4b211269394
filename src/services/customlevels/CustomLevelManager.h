#pragma once

#include "services/customlevels/LevelDefinitionSerializer.h"
#include "services/profile/OrderedMap.h"

namespace Vornhalt {

enum class SaveItemType { SavedLevel, Create };

/// An entry of the list of custom levels.
struct SaveItem {
    SaveItemType type = SaveItemType::SavedLevel;
    ZunJSON::JSONNode node;
    std::string name;

    /// A new level, for the caller to give an owner or destroy.
    Ref<Tovrask::LevelDefinition>
    GetLevelDefinition(const LevelDefinitionSerializer::SongLookup& songs) const {
        return LevelDefinitionSerializer::LoadLevelDefinition(node, songs);
    }
    const std::string& ToString() const { return name; }
};

/// The levels that the player has made, by save name. Every change writes them all, and so throws until
/// `Initialize` has run.
class CustomLevelManager : public Engine::Tracked {
public:
    static CustomLevelManager& Instance();

    bool IsLoaded() const { return dataCollection.has_value(); }
    /// A missing or unreadable file gives no levels.
    Routine Initialize();

    std::vector<SaveItem> GetSavedLevels() const;
    /// The name, with " Copy" added until it is free.
    std::string MakeUniqueName(std::string saveName);

    void SetDataAndSave(const std::string& name, const ZunJSON::JSONNode& json, Action onCompleted);
    void SetLevelAndSave(const Tovrask::LevelDefinition& level, Action onCompleted);
    void Delete(const std::string& key, Action onCompleted);
    /// Changes nothing when the first name is unknown or the second is taken.
    void Rename(const std::string& orgName, const std::string& newName,
                const LevelDefinitionSerializer::SongLookup& getSongById, Action onCompleted);
    void Save(Action onCompleted);

private:
    using Documents = OrderedMap<std::string, ZunJSON::JSONNode>;

    void OnCustomLevelsLoaded(const ZunJSON::JSONNode& node);
    Documents& Levels();

    std::optional<Documents> dataCollection;
};

} // namespace Vornhalt
