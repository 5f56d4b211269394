/*
 * Walks a player through the sections of a chart in order of their start. SetModes sorts them,
 * finds the one where the song is entered and places the gates. From then on OnUpdate activates
 * each section a little ahead of its start. An activation measures the section, hands it to the
 * level and the selector, and queues the one after it so that its notes can be generated early.
 * `modeIndex` is the section to activate next, or the last one once that is active.
 */
#include "gameplay/spawning/TimedModes.h"

#include "audio/song/MusicHandler.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "flow/session/GameSession.h"
#include "framework/time/GameTime.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "gameplay/spawning/ModeSelector.h"
#include "gameplay/spawning/SpawnMode.h"
#include "world/track/LevelManager.h"

#include <algorithm>

namespace Vornhalt {

ENGINE_REGISTER(TimedModes);

GateType TimedModes::GetModeGateType(ModeType type) {
    switch (type) {
    case ModeType::Bounce:
        return GateType::ModeBounce;
    case ModeType::Freefly:
        return GateType::ModeFreeFly;
    default:
        return GateType::ModeList;
    }
}

void TimedModes::SetModes(std::shared_ptr<Level::LevelManager> track, const ModesInTimeContainer& chart,
                          Ref<ModeSelector> selector, Ref<TimingWindow::MusicHandler> songClock,
                          bool forceActivate) {
    // Both checks come before the first member changes, so a refused call leaves the earlier state
    // as it was. The code below relies on at least one section.
    if (!songClock)
        throw std::invalid_argument("Missing argument: musicPlayer");
    if (chart.ModesInTime.empty())
        throw std::invalid_argument("A chart without sections cannot be played");

    musicHandler = songClock;
    modeSelector = selector;
    levelManager = std::move(track);
    player = Owner().GetComponent<Tovrask::Player>();
    starttime = chart.StartTime;
    modes = chart.ModesInTime;
    // Sorts the copy, not the chart. GetModeIndex searches by halving and needs this order;
    // sections with the same start keep the order of the chart.
    std::ranges::stable_sort(modes, {}, &ModeInTime::StartAtTime);
    modeIndex = GetModeIndex(songClock->TransitionIntoSongAt());
    lastActiveModeIndex = -1;
    noMoreModesToActivate = false;

    for (const std::shared_ptr<ModeInTime>& section : std::span(modes).subspan(modeIndex))
        if (!section->mode.Spawn)
            Engine::Log::Warning("Spawn is null in mode! {}", section->Name());
    CreateGates();
    RecordFreeflyZones();
    if (forceActivate)
        ActivateModeIndex(modeIndex);
}

void TimedModes::CreateGates() {
    PlacePickupsOnPath& placement = *player->placePickups;
    if (!player->gameSession->isInFirstBoot)
        placement.CreateGate(GateType::StartLevel, std::max(starttime, musicHandler->TransitionIntoSongAt()),
                             modes[modeIndex]->mode);
    // The section where play begins gets no mode gate. After it, a gate is left out only between
    // two List sections: List, List, Bounce, List gives one at the third and one at the fourth.
    for (int index = modeIndex + 1; index < std::ssize(modes); ++index) {
        const ModeSet& mode = modes[index]->mode;
        if (mode.modeType != ModeType::List || modes[index - 1]->mode.modeType != ModeType::List)
            placement.CreateGate(GetModeGateType(mode.modeType), modes[index]->StartAtTime(), mode);
    }
    placement.CreateGate(GateType::EndLevel, musicHandler->ManualSongEnd, modes.back()->mode);
}

void TimedModes::RecordFreeflyZones() {
    PlacePickupsOnPath::Zones zones;
    // A Freefly section that comes last has no successor to end it, so its zone stays open.
    for (int index = modeIndex; index < std::ssize(modes); ++index)
        if (modes[index]->mode.modeType == ModeType::Freefly)
            zones.emplace_back(modes[index]->StartAtTime(), IsLast(index) ? std::numeric_limits<double>::max()
                                                                          : modes[index + 1]->StartAtTime());
    player->placePickups->SetFreeflyZones(std::move(zones));
}

void TimedModes::Cleanup() {
    for (const std::shared_ptr<ModeInTime>& section : modes)
        section->Cleanup();
    noMoreModesToActivate = false;
    SetEnabled(true);
    // Without a clock OnUpdate returns at once, so nothing is activated until SetModes runs again.
    musicHandler = nullptr;
    lastActiveModeIndex = -1;
}

int TimedModes::GetModeIndex(double time) const {
    const auto firstLater = std::ranges::partition_point(
        modes, [time](const auto& section) { return ModeInTime::StartsBy(section->StartAtTime(), time); });
    // With starts at 0, 30 and 60, a time of 45 finds 60 as the first later one and gives index 1.
    // A time before every start would give -1 and is raised to 0.
    return std::max<int>(firstLater - modes.begin() - 1, 0);
}

double TimedModes::GetModeLength(int index) const {
    const double end =
        IsLast(index) ? musicHandler->MusicPlayer().SongEndTime() : modes.at(index + 1)->StartAtTime();
    return end - modes.at(index)->StartAtTime();
}

ModeInTime& TimedModes::Measure(int index) {
    ModeInTime& section = *modes.at(index);
    section.length = GetModeLength(index);
    section.isLast = IsLast(index);
    return section;
}

void TimedModes::ActivateModeIndex(int index) {
    // Measured first, because the selector passes the length on to the player.
    const ModeInTime& section = Measure(index);
    const double end = section.StartAtTime() + section.length;
    // Both indices move together, which tells OnUpdate that this activation is done.
    modeIndex = lastActiveModeIndex = section.isLast ? index : index + 1;
    noMoreModesToActivate = section.isLast;
    // Without a spawn mode the level and the selector keep the section before, but the indices and
    // the end time still move on.
    if (section.mode.Spawn) {
        levelManager->SetLevelMode(section);
        modeSelector->ActivateMode(section);
    }
    currentModeEndsAtTime = end - CHANGE_MODE_AHEAD_TIME;
    if (section.isLast)
        return;

    const ModeInTime& next = Measure(index + 1);
    modeSelector->AddFutureModeInTime(modes[index + 1]);
    if (section.mode.modeType == ModeType::Bounce && section.mode.Spawn) {
        // The cap goes in before the hole that starts at the same time, since SpawnEndRoad places
        // nothing within a hole. If the road ends at 30 s and the next section lasts 20, the hole
        // reaches to 50 s.
        section.mode.Spawn->SpawnEndRoad(end, *player->placePickups);
        player->placePickups->AddHole(end, next.length);
    }
}

void TimedModes::OnUpdate() {
    if (!musicHandler || !GameTime::Instance().isRunning)
        return;
    const bool isDue =
        modes[modeIndex]->StartAtTime() < musicHandler->PlaybackTime() + CHANGE_MODE_AHEAD_TIME;
    // The indices differ only before the first activation, which therefore does not wait until it
    // is due. The last section stays due for good, and the flag keeps it from being activated on
    // every update.
    if (lastActiveModeIndex != modeIndex || (isDue && !noMoreModesToActivate))
        ActivateModeIndex(modeIndex);
}

} // namespace Vornhalt
