/*
 * Saves and loads the profile through a service that answers by events. A request claims the
 * single job, subscribes the handlers for its outcomes and then calls the service. The handler
 * that is reached ends the job and reports: by the callback for a save, by flags on the profile
 * for a load. `currentUserData` holds the profile from the request to the answer.
 */
#include "services/saves/UserDataPS4.h"

#include "engine/core/Log.h"
#include "services/profile/UserData.h"
#include "services/saves/stream/Bytes.h"

namespace Vornhalt::Tovrask {
namespace {

void LogMessage(std::string_view handler, const IConsoleSaves::Message& message) {
    Engine::Log::Info(">>>>> {}: {}", handler, message.text);
    Engine::Log::Info(">>>>> {}: {}", handler, message.data);
}

} // namespace

UserDataPS4::UserDataPS4(IConsoleSaves& service, std::string streamingAssetsFolder)
    : service(service), streamingAssetsFolder(std::move(streamingAssetsFolder)) {}

void UserDataPS4::SaveGame(UserData& userData, std::string_view bytes, Callback<void(bool)> onComplete) {
    StartJob(userData);
    // Stored only after `StartJob`, which throws when busy, so a refused save leaves the callback
    // of the running one in place.
    onSaveComplete = std::move(onComplete);
    // The handlers are added before the request, so that an answer given inside `Save` is not
    // missed.
    service.onGameSaved.Add(this, &UserDataPS4::OnGameSaved);
    service.onSaveError.Add(this, &UserDataPS4::OnSaveError);
    // A cancelled save ends as a failed one.
    service.onCanceled.Add(this, &UserDataPS4::OnSaveError);
    service.Save(bytes, CreateSlotParams());
}

void UserDataPS4::Load(UserData& userData) {
    StartJob(userData);
    userData.isLoaded = false;
    service.onGameLoaded.Add(this, &UserDataPS4::OnGameLoaded);
    service.onLoadError.Add(this, &UserDataPS4::OnLoadError);
    service.onLoadNoData.Add(this, &UserDataPS4::OnLoadNoData);
    service.Load(CreateSlotParams());
}

IConsoleSaves::SlotParams UserDataPS4::CreateSlotParams() const {
    IConsoleSaves::SlotParams slot;
    slot.fileName = "engineSaveData";
    slot.dirName = "settings";
    slot.title = "Settings";
    slot.subTitle = "Settings";
    slot.iconPath = streamingAssetsFolder + "/SaveIcon.png";
    return slot;
}

void UserDataPS4::StartJob(UserData& userData) {
    if (std::exchange(isWorking, true))
        throw std::logic_error("Can not start job. Is busy!");
    currentUserData = userData;
}

void UserDataPS4::EndJob() {
    // Clears the events of both kinds of job, so that no handler stays behind to answer a later
    // request.
    for (auto* event : {&service.onGameSaved, &service.onSaveError, &service.onCanceled,
                        &service.onGameLoaded, &service.onLoadError, &service.onLoadNoData})
        event->RemoveAll(this);
    isWorking = false;
}

void UserDataPS4::OnGameSaved(const Message&) {
    EndJob();
    currentUserData->isDirty = false;
    // The callback is emptied before it runs, and the job has ended by then, so it may start the
    // next save and the new callback is kept.
    std::exchange(onSaveComplete, nullptr)(true);
}

void UserDataPS4::OnSaveError(const Message& message) {
    EndJob();
    LogMessage("OnSaveError", message);
    std::exchange(onSaveComplete, nullptr)(false);
}

void UserDataPS4::OnGameLoaded(const Message&) {
    EndJob();
    try {
        currentUserData->DecodeBytes(service.LoadedBytes());
    } catch (const Saves::StreamError& error) {
        // Bytes that arrive but cannot be read end like a load that the service itself failed.
        OnLoadError({error.what()});
    }
}

void UserDataPS4::OnLoadNoData(const Message& message) {
    EndJob();
    // An empty slot is a successful load of the defaults.
    currentUserData->SetDefaults();
    currentUserData->isLoaded = true;
    currentUserData->LoadWasSuccessful = true;
    LogMessage("OnLoadNoData", message);
}

void UserDataPS4::OnLoadError(const Message& message) {
    EndJob();
    currentUserData->isLoaded = true;
    currentUserData->LoadWasSuccessful = false;
    LogMessage("OnLoadError", message);
}

} // namespace Vornhalt::Tovrask
