/*
 * Loads and saves the profile, and turns it to and from bytes: a 32-bit length, a stream of that
 * length, then zeros as padding. A save puts these bytes in a global buffer and hands them to
 * `UserDataWindows`, whose load comes back through `DecodeBytes`. Reading tries the current format
 * first, and the legacy one when that throws a `StreamError`. `isWorking` keeps loads and saves
 * from overlapping.
 */
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "framework/time/DelayedAction.h"
#include "services/saves/LegacyUserDataLoader.h"
#include "services/saves/ProfileRecord.h"
#include "services/saves/UserDataWindows.h"
#include "services/saves/stream/SerReader.h"
#include "services/saves/stream/SerWriter.h"

namespace Vornhalt::Tovrask {
namespace {

constexpr float secondsBetweenChecks = 0.1f;

struct LastSave {
    std::string byteBuffer;
};

UserData::ReadResult Import(std::string_view stream, int length, std::string_view whyNotCurrent) {
    const auto profile = std::make_shared<UserData>();
    try {
        LegacyUserDataLoader::Load(*profile, stream);
        // Any record at all imports as a profile without scores.
        return {profile, !profile->levelScores.empty()};
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("Could not load with LegacyUserDataLoader {}", error.what());
        Engine::Log::Warning("UserData.ReadObject failed for UserData bytes {} {}", length, whyNotCurrent);
        return {};
    }
}

} // namespace

void UserData::Load() {
    if (std::exchange(isWorking, true))
        return;
    UserDataWindows::Load(*this);
    // `UserDataWindows::Load` sets `isLoaded` before it returns, so this check clears `isWorking`
    // at once. Only a load that is still open would be polled.
    CheckLoadWasCompleted();
}

void UserData::CheckLoadWasCompleted() {
    if (isLoaded)
        isWorking = false;
    else
        DelayedAction::UnscaledTime().Delay(secondsBetweenChecks, {this, &UserData::CheckLoadWasCompleted});
}

void UserData::Save(Engine::Callback<void(bool)> onComplete) {
    if (isWorking) {
        onComplete(false);
        return;
    }
    // The buffer is global, so the view handed over below outlives this call. It is replaced only
    // when no other operation runs.
    Engine::Global<LastSave>().byteBuffer = WriteToBuffer();
    // Set before the request, because the completion runs inside `SaveGame`. Set after it, the
    // flag would stay true and block later loads and saves.
    isWorking = true;
    UserDataWindows::SaveGame(ByteBuffer(), {this, [this, onComplete](bool isSaved) {
                                                 // Cleared before `onComplete` is called, so that the
                                                 // callback can save again.
                                                 isWorking = false;
                                                 isDirty = false;
                                                 hasFailedToSave = !isSaved;
                                                 onComplete(isSaved);
                                             }});
}

const std::string& UserData::ByteBuffer() {
    return Engine::Global<LastSave>().byteBuffer;
}

std::string UserData::WriteToBuffer() const {
    const std::string stream = Saves::WriteStream(Saves::WriteProfile(*this), Saves::gameLibrary);
    Saves::ByteWriter buffer;
    buffer.Write(static_cast<std::int32_t>(stream.size()));
    buffer.bytes += stream;
    const std::size_t used = buffer.bytes.size();
    // Zeros fill the rest. With a limit of M bytes, a use of M or less gives M, M + 1 gives 2M,
    // and 3M stays 3M, so the stream is not cut.
    buffer.bytes.resize(used <= kSaveDataMaxSize ? kSaveDataMaxSize : std::max(used, 2 * kSaveDataMaxSize));
    return std::move(buffer.bytes);
}

UserData::ReadResult UserData::ReadUserData(std::string_view bytes) {
    Saves::ByteReader reader(bytes);
    // Fewer than four bytes throw here, outside the `try`, and so reach the caller without an
    // attempt at the legacy format.
    const auto length = reader.Read<std::int32_t>();
    if (length < 0) {
        Engine::Log::Warning("UserData.ReadObject failed for UserData bytes {} The length is negative",
                             length);
        return {};
    }
    // An empty stream loads as a fresh profile, but is not reported as understood.
    if (length == 0)
        return {std::make_shared<UserData>(), false};

    // Drops the padding. A length beyond the end gives just the bytes that are there.
    const std::string_view stream = reader.Rest().substr(0, length);
    try {
        const auto profile = Saves::ReadProfile(Saves::ReadStream(stream, Saves::Dialect::Complete));
        return {profile, profile != nullptr};
    } catch (const Saves::StreamError& error) {
        return Import(stream, length, error.what());
    }
}

bool UserData::DecodeBytes(std::optional<std::string_view> bytes) {
    const ReadResult result = bytes ? ReadUserData(*bytes) : ReadResult();
    if (!bytes)
        SetDefaults();
    else if (result.profile)
        TakeOver(std::move(*result.profile));
    isLoaded = true;
    // Success and understanding differ: a legacy profile without scores loads, yet returns false,
    // and `UserDataWindows` then keeps the old file aside at the next save unless it is all zeros.
    LoadWasSuccessful = result.profile != nullptr;
    return result.isUnderstood;
}

// Moves field by field, so that this object's own state, such as `isWorking`, is left alone.
void UserData::TakeOver(UserData&& loaded) {
    daily = std::move(loaded.daily);
    levelScores = std::move(loaded.levelScores);
    worldProgression = std::move(loaded.worldProgression);
    settings = std::move(loaded.settings);
    savedDay = loaded.savedDay;
    prestige = loaded.prestige;
    hasPlayedFirstBoot = loaded.hasPlayedFirstBoot;
    HasFinishedTutorial = loaded.HasFinishedTutorial;
    earlyAdopter = loaded.earlyAdopter;
    acceptedVersionGDPR = loaded.acceptedVersionGDPR;
    hasPersonalizedAds = loaded.hasPersonalizedAds;
    numSBadges = loaded.numSBadges;
    numABadges = loaded.numABadges;
    SetDifficulty(loaded.difficulty);
    accumulatedScore = loaded.accumulatedScore;
    gameplayKeyboardMap = std::move(loaded.gameplayKeyboardMap);
    awardedAchievments = std::move(loaded.awardedAchievments);
}

} // namespace Vornhalt::Tovrask
