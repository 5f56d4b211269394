#pragma once

#include "framework/Vocabulary.h"

#include <optional>
#include <string>

namespace Vornhalt::Tovrask {

class UserData;

/// What the game needs of a console's service for saved data. It answers each request by one of its events.
class IConsoleSaves {
public:
    struct SlotParams {
        int userId = 0;
        std::optional<std::string> titleId;
        std::string fileName;
        std::string dirName;
        std::string newTitle;
        std::string title;
        std::string subTitle;
        std::string detail;
        std::string iconPath;
    };

    struct Message {
        std::string text;
        int data = 0;
    };

    virtual ~IConsoleSaves() = default;

    virtual void Save(std::string_view bytes, const SlotParams& slot) = 0;
    virtual void Load(const SlotParams& slot) = 0;
    virtual std::optional<std::string> LoadedBytes() const = 0;

    Event<const Message&> onGameSaved, onSaveError, onCanceled, onGameLoaded, onLoadError, onLoadNoData;
};

/// Keeps the profile in a console's save slot. It does one job at a time, and throws when given a second.
class UserDataPS4 : public Engine::Tracked {
public:
    /// The service must outlive it. The slot's icon lies in the folder of streamed assets.
    UserDataPS4(IConsoleSaves& service, std::string streamingAssetsFolder);

    void SaveGame(UserData& userData, std::string_view bytes, Callback<void(bool)> onComplete);
    void Load(UserData& userData);

    IConsoleSaves::SlotParams CreateSlotParams() const;

private:
    using Message = IConsoleSaves::Message;

    void StartJob(UserData& userData);
    void EndJob();

    void OnGameSaved(const Message& message);
    void OnSaveError(const Message& message);
    void OnGameLoaded(const Message& message);
    void OnLoadNoData(const Message& message);
    void OnLoadError(const Message& message);

    IConsoleSaves& service;
    std::string streamingAssetsFolder;
    bool isWorking = false;
    Ref<UserData> currentUserData;
    Callback<void(bool)> onSaveComplete;
};

} // namespace Vornhalt::Tovrask
