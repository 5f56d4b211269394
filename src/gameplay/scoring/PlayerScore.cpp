/*
 * Judges hits by their timing, counts hits and misses, and writes the results to the player's HUD.
 * A hit is judged by `TapMatch` first, and its verdict then goes to `AddNoteEvent`, which counts
 * it through `AddModeEvent` and tells the listeners. Points arrive separately through `AddScore`.
 * The multiplier is not set by these methods: it follows the events of `ScoreTier`, which a miss
 * or a reset can trigger.
 */
#include "gameplay/scoring/PlayerScore.h"

#include "audio/song/MusicHandler.h"
#include "engine/core/Global.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/hud/widgets/HUDCounter.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/player/Player.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "services/profile/VisualPercent.h"
#include "world/camera/GameCamera.h"

namespace Vornhalt {

PlayerScore::PlayerScore() {
    // Has to come before the reset, whose tier event sets the multiplier.
    ScoreTier.OnPumpLevelChange.Add(this, &PlayerScore::OnStreakTierChange);
    Reset(true);
}

void PlayerScore::Reset(bool updateHUD) {
    ScorePoints = 0;
    TotalGoodEvents = TotalPassedEvents = 0;
    CurrentPickupStreak = HighestStreak = 0;
    perfectStreak = HighestPerfectStreak = 0;
    perfectCount = greatCount = goodCount = okCount = 0;
    // Cleared before `ScoreTier.Reset`, whose event redraws the multiplier on the HUD even when
    // `updateHUD` is false.
    boostIsActive = false;
    heatmapPickups.clear();
    ResetModeEvents();
    FetchTexts();
    ScoreTier.Reset();
    if (updateHUD)
        UpdateHUD(HUDComponentFlag::All);
}

void PlayerScore::ResetModeEvents() {
    ModeMaxEvents = ModeActualEvents = 0;
}

// The constructor gets here through `Reset`, so the application session is asked as soon as a
// score is created.
void PlayerScore::FetchTexts() {
    const ApplicationSession& session = ApplicationSession::Current();
    texts = {.perfectx = session.GetString("game.perfectx"),
             .perfect = session.GetString("game.perfect"),
             .great = session.GetString("game.great"),
             .good = session.GetString("game.good"),
             .ok = session.GetString("game.ok"),
             .fail = session.GetString("game.miss")};
}

Verdict PlayerScore::TapMatch(double absDiff, Tovrask::Player& player, bool /*isLevelUpPickup*/,
                              bool isFreefly, int pickupLane) {
    const TimingSetting& timing = player.Timing();
    // The windows are tested from the narrowest up and exclude their limit: with a perfect window
    // of 0.05, a hit 0.05 off is Great at best. A freefly hit is perfect whatever its timing.
    const bool isPerfect = isFreefly || absDiff < timing.PerfectWindow;
    bool isInTime = true;
    Verdict verdict = Verdict::Perfect;
    if (isPerfect) {
        ++perfectCount;
        // A freefly hit counts as perfect but neither extends nor breaks the perfect streak, and
        // it shows no text.
        if (!isFreefly)
            ExtendPerfectStreak(player, pickupLane);
    } else if (absDiff < timing.GreatWindow) {
        verdict = Verdict::Great;
        ++greatCount;
        ShowText(player, texts.great, pickupLane);
    } else if (absDiff < timing.GoodWindow) {
        verdict = Verdict::Good;
        ++goodCount;
        ShowText(player, texts.good, pickupLane);
    } else {
        isInTime = absDiff < timing.OkWindow;
        // A miss adds to none of the four counts here. It enters the totals when the caller
        // reports it as an event.
        verdict = isInTime ? Verdict::Ok : Verdict::Miss;
        if (isInTime)
            ++okCount;
        ShowText(player, isInTime ? texts.ok : texts.fail, pickupLane, !isInTime);
    }
    if (!isPerfect)
        perfectStreak = 0;
    if (player.timingIndicator)
        player.timingIndicator->SetTimingIsOk(isInTime);
    return verdict;
}

void PlayerScore::ExtendPerfectStreak(Tovrask::Player& player, int lane) {
    HighestPerfectStreak = std::max(HighestPerfectStreak, ++perfectStreak);
    perfectStreakText.assign(texts.perfectx).append(std::to_string(perfectStreak));
    // The first perfect hit shows the plain word, and the count appears from the second on.
    ShowText(player, perfectStreak == 1 ? texts.perfect : perfectStreakText, lane);
}

void PlayerScore::AddModeEvent(Tovrask::Player& player, bool good, bool affectStreak, double pickupSongTime,
                               int pickupLane) {
    ++ModeMaxEvents;
    ++TotalPassedEvents;
    AddToHeatmap(pickupSongTime, good);
    if (good) {
        ++ModeActualEvents;
        ++TotalGoodEvents;
        HighestStreak = std::max(HighestStreak, ++CurrentPickupStreak);
    } else {
        // Without `affectStreak` the miss still lowers the percent, but the tier and both streaks
        // stay.
        if (affectStreak) {
            ScoreTier.FailedPump();
            CurrentPickupStreak = perfectStreak = 0;
        }
        ShowText(player, texts.fail, pickupLane, true);
    }
    UpdateHUD(HUDComponentFlag::Score | HUDComponentFlag::Chain | HUDComponentFlag::Streak);
}

void PlayerScore::AddNoteEvent(Tovrask::Player& player, const Pickup& note, std::optional<Verdict> hit,
                               bool affectStreak, int pickupLane) {
    // Having a verdict is what makes it a hit, so a miss has to be passed as empty and not as
    // `Verdict::Miss`.
    AddModeEvent(player, hit.has_value(), affectStreak, note.Time(), pickupLane);
    // Raised after the counting, so listeners find the totals up to date.
    Judged()({.player = player.Index(),
              .noteTime = note.pos.time,
              .type = note.entityType,
              .lane = note.pos.lane,
              .verdict = hit.value_or(Verdict::Miss),
              .error = player.musicHandler->PlaybackTime() - note.Time()});
}

Engine::Event<const Judgement&>& PlayerScore::Judged() {
    struct Listeners {
        Engine::Event<const Judgement&> judged;
    };
    // `Listeners` is a type of its own, by which the one event shared by all scores is found.
    return Engine::Global<Listeners>().judged;
}

void PlayerScore::AddToHeatmap(double pickupSongTime, bool good) {
    if (pickupSongTime == noPickupTime)
        return;
    HeatmapPickup& second =
        heatmapPickups.try_emplace(Engine::ToInt(pickupSongTime), HeatmapPickup{pickupSongTime})
            .first->second;
    ++(good ? second.hits : second.misses);
}

void PlayerScore::AddScore(int score) {
    // Added in 64 bits, so the sum can't overflow before it is clamped: 2147483000 + 1000 ends at
    // 2147483647. A negative score stops at 0.
    const std::int64_t sum = std::int64_t{ScorePoints} + score;
    ScorePoints = static_cast<int>(Engine::Clamp(sum, 0, std::numeric_limits<int>::max()));
    UpdateHUD(HUDComponentFlag::Score | HUDComponentFlag::Chain);
}

float PlayerScore::Percent() const {
    const int judged = JudgedNotes();
    if (judged <= 0)
        return std::numeric_limits<float>::quiet_NaN();
    // Passed less good events are the misses, so notes still to come count as hit. With 200 judged
    // notes, 50 passed and 45 good, this is 195 / 200 = 0.975.
    return static_cast<float>(judged + TotalGoodEvents - TotalPassedEvents) / judged;
}

void PlayerScore::OnStreakTierChange(int /*tierIndex*/, const PlayerLevelDefinition& tierData,
                                     bool /*hasIncremented*/) {
    CurrentChainMultiplier = tierData.Multiplier;
    UpdateHUD(HUDComponentFlag::Chain);
}

void PlayerScore::ShowText(Tovrask::Player& player, std::string_view text, int lane, bool isFail) {
    // Without a HUD nothing is shown, and without a game camera the HUD is handed a null one.
    if (playerHUD)
        playerHUD->DisplayMessage(text, player.gameCamera ? player.gameCamera->Camera() : nullptr, lane,
                                  isFail);
}

void PlayerScore::UpdateHUD(HUDComponentFlag flag) {
    if (!playerHUD)
        return;
    PlayerHUD& hud = *playerHUD;
    if (Engine::HasAnyFlag(flag, HUDComponentFlag::Score)) {
        hud.ScoreHUDCounter->SetString(std::to_string(ScorePoints));
        // Left blank for a song without judged notes, where `Percent` is not a number.
        hud.PercentHUDCounter->SetString(JudgedNotes() <= 0 ? "" : ToVisualPercentString(Percent()));
    }
    if (Engine::HasAnyFlag(flag, HUDComponentFlag::Chain))
        ShowMultiplier(hud);
    if (Engine::HasAnyFlag(flag, HUDComponentFlag::Streak))
        hud.StreakHUDCounter->SetString(std::to_string(CurrentPickupStreak));
}

void PlayerScore::ShowMultiplier(PlayerHUD& hud) const {
    // The tier's own multiplier stays as it is: tier 4 shows 8 during a boost and 4 again after
    // it.
    const int multiplier = CurrentChainMultiplier * (boostIsActive ? 2 : 1);
    hud.MultiplierBG->SetEnabled(boostIsActive);

    // Shown first, because a hidden counter would not count and so come back with its old number.
    HUDCounter& counter = *hud.ChainMultiplierHUDCounter;
    counter.Show(multiplier > 1);
    counter.SetTextColor(boostIsActive ? hud.MultiplierColorBoosted : hud.MultiplierColor);
    counter.SetCounterValue(multiplier);
}

} // namespace Vornhalt
