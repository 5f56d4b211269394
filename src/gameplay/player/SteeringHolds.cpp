/*
 * Carries a held strum note from its hit to its settlement. Starting one spawns a filler and a
 * looping sound; each update moves the filler to the current song time and pays points in small
 * steps. Letting go or reaching the end removes the hold and either fails the note or tops up its
 * worth. The entries in holds share the counters lastMod and strumRewardedPoints, which go back to
 * zero with every release or drop.
 */
#include "audio/AudioModule.h"
#include "audio/AudioShortcut.h"
#include "engine/input/InputPlayer.h"
#include "gameplay/feedback/GameplayEffectsTrigger.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/player/Boost.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/PlayerScore.h"
#include "gameplay/scoring/ScoreDefinition.h"
#include "gameplay/spawning/ModeSelector.h"
#include "gameplay/spawning/SpawnMode.h"
#include "input/RemapConsts.h"
#include "input/touch/TouchController.h"

namespace Vornhalt {
namespace {

constexpr float paymentsPerBeat = 8;
/// What `StrumHoldPer8th` is counted in.
constexpr float eighthNotesPerBeat = 2;

} // namespace

bool Steering::IsStrumButtonHeld() const {
    const Engine::InputPlayer& input = player->RemapPlayer();
    return input.Action(RemapConsts::Action::Gameplay_Strum_Primary).held ||
           input.Action(RemapConsts::Action::Gameplay_Strum_Secondary).held;
}

void Steering::StartStrumHold(Pickup& note) {
    AudioModule::AudioProvider().Play(AudioShortcut::SFX_STRUM_HOLD_START);
    AudioModule::AudioProvider().Play(AudioShortcut::SFX_STRUM_HOLD_LOOP);
    holds.push_back({note, SpawnFiller(note)});
    player->gameplayEffectsTrigger->HoldStrum(true);
}

Ref<Pickup> Steering::SpawnFiller(const Pickup& note) {
    TrackEntity filler;
    filler.type = EntityType::PickupStrumHoldFiller;
    filler.x = note.pos.x;
    filler.y = -player->placePickups->VerticalOffset;
    filler.lane = note.pos.lane;
    filler.Sublane = note.pos.Sublane;
    filler.modeType = note.mode;
    filler.time = SongTime();
    filler.removalOffset =
        player->modeSelector->currentMode.Spawn->generator->spawnSettings->removalOffsetPickup;
    return player->placePickups->Spawn(filler);
}

void Steering::UpdateStrumHold() {
    // Backwards, so that erasing an entry moves only those already visited.
    for (int i = std::ssize(holds) - 1; i >= 0; --i) {
        // A copy, because the entry is erased before its note is released.
        const Hold hold = holds[i];
        if (!hold.filler)
            continue;
        const bool isHeld = player->touchController->PollStrumHoldForPickup(*hold.filler, modeType) ||
                            IsStrumButtonHeld() || player->autoPilot->isEnabled;
        // Paying comes before the end is acted on, so the update that passes the end still counts.
        if (isHeld)
            HoldStrum(hold);

        // Like its hit, the note's end is judged as the player sees it: late by the video latency.
        const bool isOver = hold.note->Time() + hold.note->pos.length < static_cast<float>(SongTime());
        if (!isHeld || isOver) {
            holds.erase(holds.begin() + i);
            ReleaseStrum(!isHeld, *hold.note);
        }
    }
}

void Steering::HoldStrum(const Hold& hold) {
    const PlacePickupsOnPath& placement = *player->placePickups;
    const double now = SongTime();
    hold.filler->pos.SetTime(now);
    hold.filler->UpdatePosition(*player, placement.VerticalOffset, now, placement.Speed(),
                                GetCurrentLane(modeType));

    // An update that skips a payment makes only one; the bonus makes up for the rest.
    const int paymentsDue = Engine::ToInt((now - hold.note->Time()) / (SecondsPerBeat() / paymentsPerBeat));
    // Steps are counted from the note's start, so an update that reaches no new one pays nothing.
    // At half a second a beat a step lasts 0.0625 seconds, and 0.5 seconds in, 8 are due.
    if (paymentsDue <= lastMod)
        return;
    lastMod = paymentsDue;
    // With 100 per eighth note a step pays 100 * 2 / 8 = 25.
    const int points =
        Engine::ToInt(player->scoreDefinition->StrumHoldPer8th * eighthNotesPerBeat / paymentsPerBeat);
    player->AddScoreAndModify(points);
    strumRewardedPoints += points;
}

void Steering::ReleaseStrum(bool releasedBeforeStrumEnded, Pickup& note) {
    // Letting go early ends the row of completed holds; a finished one lengthens it up to the
    // limit.
    player->L1HoldCount = releasedBeforeStrumEnded ? 0 : std::min(player->L1HoldCount + 1, player->L1Limit);
    player->placePickups->UpdateShowL1();

    AudioModule::AudioProvider().Stop(AudioShortcut::SFX_STRUM_HOLD_LOOP);
    player->gameplayEffectsTrigger->HoldStrum(false);
    player->gameplayEffectsTrigger->CompletedStrum(player->PlayerScore().ScoreTier.CurrentLevel);
    boost->PlayStrumComplete();

    if (releasedBeforeStrumEnded) {
        player->placePickups->StrumholdFailed(note.Time(), note.mode);
        note.PickupFailed();
    } else {
        PayHoldBonus(note);
    }
    // Only now, since the bonus is worked out from the points already paid.
    lastMod = 0;
    strumRewardedPoints = 0;
}

// What is left of the note's worth, without any multiplier.
void Steering::PayHoldBonus(const Pickup& note) {
    // Four beats at 100 per eighth note are worth 800. If 30 of the 32 steps were paid at 25 each,
    // 750 have been given and 50 are left. The floor of zero keeps the bonus from taking points
    // away.
    const float beats = note.pos.length / SecondsPerBeat();
    const float worth = beats * eighthNotesPerBeat * player->scoreDefinition->StrumHoldPer8th;
    player->PlayerScore().AddScore(std::max(0, Engine::ToInt(worth - strumRewardedPoints)));
}

// Ends the holds without judging them: no bonus, no failure, and L1HoldCount stays as it is.
void Steering::DropHolds() {
    if (!holds.empty()) {
        AudioModule::AudioProvider().Stop(AudioShortcut::SFX_STRUM_HOLD_LOOP);
        player->gameplayEffectsTrigger->HoldStrum(false);
    }
    holds.clear();
    lastMod = 0;
    strumRewardedPoints = 0;
}

} // namespace Vornhalt
