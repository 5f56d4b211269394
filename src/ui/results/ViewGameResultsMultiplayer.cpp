/*
 * Builds the results of several players in two passes: Populate first gathers the scores to find
 * the bests and the leaders, then creates a panel per player from a template. The leaders' frames
 * are placed by arithmetic on player index, player count and screen size, and fade in through a
 * delayed action that runs apart from the panels. Panels go with the next fill or ClearList, while
 * copied frames are kept in a list and go in TransitionOutDirectly.
 */
#include "ui/results/ViewGameResultsMultiplayer.h"

#include "engine/animation/timeline/Timeline.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/GridLayout.h"
#include "flow/session/PlayerSetting.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "services/profile/LevelScores.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/results/UIMultiplayerResult.h"
#include "ui/widgets/UITransition.h"

namespace Vornhalt {
namespace {

// The layout that the frames are placed in: half of it is a player's.
constexpr float layoutWidth = 1920;
constexpr float layoutHeight = 1080;
constexpr float wideAspect = 16.f / 9;
// Seconds of game time.
constexpr float frameFadeDelay = 4.5f;

} // namespace

ENGINE_REGISTER(ViewGameResultsMultiplayer);

// Two players get a column of full height apiece; any other count gets quarter cells, with indices
// 0 and 1 in the upper row. On a 1920 by 1080 screen index 3 of 4 lands at (960, -540) with a size
// of 960 by 540.
ViewGameResultsMultiplayer::FramePlacement
ViewGameResultsMultiplayer::PlaceLeaderFrame(int playerIndex, int playerCount, glm::vec2 screen) {
    const float half = layoutWidth / 2;
    // Height gained on a screen narrower than 16:9: 1920 by 1200 gives (0.625 - 0.5625) * 1920 =
    // 120, so a full frame is 1200 high. On wider screens the difference is negative and is cut to
    // 0.
    const float extraH = std::max(0.f, (screen.y / screen.x - 1 / wideAspect) * layoutWidth);
    const float fullH = extraH + layoutHeight;
    const float halfH = extraH / 2 + layoutHeight / 2;
    const float lowY = -layoutHeight / 2 - extraH / 2;
    // Width gained per column on a wider screen, hence the half: 2400 by 1080 gives 240, so a
    // frame is 1200 wide.
    const float extraW = std::max(0.f, (screen.x / screen.y - wideAspect) * layoutHeight * 0.5f);
    const float frameW = extraW + half;

    FramePlacement placement;
    if (playerCount == 2)
        placement = {{playerIndex * half, lowY}, {frameW, fullH}};
    else
        placement = {{(playerIndex % 2) * half, playerIndex < 2 ? 0 : lowY}, {frameW, halfH}};
    // The left column has grown by extraW as well, so the right one starts that much further on,
    // at 960 + 240 = 1200 in that example.
    if (playerIndex % 2 == 1)
        placement.anchoredPosition.x += extraW;
    return placement;
}

// Needs the list sorted from high to low. In {0.9, 0.8, 0.8, 0.5} a share of 0.8 stops at index 1
// and is second for both players, and 0.5 is then fourth.
int ViewGameResultsMultiplayer::PlaceOf(float percent, std::span<const float> percentsHighestFirst) {
    const auto notHigher =
        std::ranges::find_if(percentsHighestFirst, [percent](float p) { return p <= percent; });
    return 1 + static_cast<int>(notHigher - percentsHighestFirst.begin());
}

void ViewGameResultsMultiplayer::Show(const std::vector<std::shared_ptr<PlayerSetting>>& players,
                                      const MusicDefinition& song) {
    SetActive(false);
    Populate(players, song);
    SetActive(true);
}

void ViewGameResultsMultiplayer::Populate(const std::vector<std::shared_ptr<PlayerSetting>>& players,
                                          const MusicDefinition&) {
    firstFinalize = true;
    ClearList();
    separator->SetActive(players.size() > 2);

    std::vector<LevelScores> scores;
    LevelScores best;
    std::vector<float> percents;
    std::vector<int> leaders;
    for (int i = 0; i < std::ssize(players); ++i) {
        // Refers into `scores`, which a later emplace_back may reallocate, so it is good for this
        // round alone.
        const LevelScores& played =
            scores.emplace_back(players[i]->playerGameSession->PlayerScore.CreateLevelScoresWithoutBadge());
        // Has to run before best.percent is raised below. Shares of 0.8, 0.9 and 0.9 make the
        // leaders {0}, then {1}, then {1, 2}.
        if (best.percent < played.percent)
            leaders = {i};
        else if (best.percent == played.percent)
            leaders.push_back(i);
        // A maximum per figure: the best score and the best streak may come from different
        // players.
        best.score = std::max(best.score, played.score);
        best.perfect = std::max(best.perfect, played.perfect);
        best.streak = std::max(best.streak, played.streak);
        best.percent = std::max(best.percent, played.percent);
        percents.push_back(played.percent);
    }
    // Sorted apart from `scores`, which must keep the players' order for the second pass.
    std::ranges::sort(percents, std::greater{});
    PlaceLeaderFrames(leaders, std::ssize(players));

    SetActive(true);
    for (int j = 0; j < std::ssize(players); ++j) {
        const Ref<UIMultiplayerResult> panel =
            Engine::Instantiate(multiplayerResultContainer, resultGroup->Transform());
        panel->Populate(*players[j], PlaceOf(scores[j].percent, percents), scores[j], best);
    }
    // Inactive ones are included, so that no panel's timeline begins midway.
    for (const Ref<Engine::Timeline>& timeline :
         resultGroup->Owner().GetComponentsInChildren<Engine::Timeline>(Engine::Inactive::Include))
        timeline->SetRunningTime(0);
}

void ViewGameResultsMultiplayer::ClearList() {
    InCommon::TransformExtensions::DestroyAllChildren(resultGroup->Transform());
}

bool ViewGameResultsMultiplayer::GetIsInFirstTransitionIn() const {
    if (Transition() && Transition()->GetIsPlayingNonLoopedAnimation())
        return true;
    // The first timeline answers for all; without a panel there is nothing to wait for.
    const auto timelines = resultGroup->Owner().GetComponentsInChildren<Engine::Timeline>();
    return !timelines.empty() && timelines.front()->IsPlaying();
}

void ViewGameResultsMultiplayer::FinalizeFirstTransitionIn(bool left) {
    if (std::exchange(firstFinalize, false))
        for (const Ref<Engine::Timeline>& timeline :
             resultGroup->Owner().GetComponentsInChildren<Engine::Timeline>(Engine::Inactive::Include))
            if (timeline->IsPlaying()) {
                // Moved to its end before the stop, so that it isn't stopped midway through the
                // counting.
                timeline->SetRunningTime(timeline->Duration());
                timeline->Stop();
            }
    TransitionInDirectly(left);
}

void ViewGameResultsMultiplayer::TransitionOut(bool left) {
    LingeringView::TransitionOut(left);
    for (const Ref<Engine::ParticleSystem>& particles :
         Owner().GetComponentsInChildren<Engine::ParticleSystem>())
        particles->Stop();
}

void ViewGameResultsMultiplayer::TransitionOutDirectly() {
    for (const Ref<Engine::SceneObject>& copy : objectsToDestroyOnLeave)
        if (copy)
            Engine::Destroy(copy);
    objectsToDestroyOnLeave.clear();
    LingeringView::TransitionOutDirectly();
}

void ViewGameResultsMultiplayer::Describe(Engine::Fields& fields) {
    fields("multiplayerResultContainer", multiplayerResultContainer);
}

void ViewGameResultsMultiplayer::OnValidation(const OperationResultHandler&) {
    // Unlike the other views it stays where it was put.
    AssertField(multiplayerResultContainer, "Multiplayer Result Container");
    resultGroup = GetElement<Engine::GridLayout>("*/Container/Layout Group");
    separator = FindTransform("*/MultiplayerSeparators/Separator")->Owner();
    leaderFrame = GetElement<Engine::CanvasGroup>("*/MultiplayerSeparators/MultiplayerResultLeaderFrame");
    inputIndicators = GetElement<UIIndicatorList>("*/InputIndicators");
}

void ViewGameResultsMultiplayer::PlaceLeaderFrames(const std::vector<int>& leaders, int playerCount) {
    // Hidden before any copying, so that the copies start out invisible as well.
    leaderFrame->alpha = 0;
    Ref<Engine::CanvasGroup> frame = leaderFrame;
    for (int k = 0; k < std::ssize(leaders); ++k) {
        if (k > 0) {
            // The first leader uses the scene's own frame. A copy goes under the same parent, so
            // its position is measured from the same place.
            frame = Engine::Instantiate(frame, leaderFrame->Transform().Parent());
            frame->Transform().SetLocalScale(glm::vec3(1));
            objectsToDestroyOnLeave.emplace_back(frame->Owner());
        }
        const FramePlacement placement =
            PlaceLeaderFrame(leaders[k], playerCount, glm::vec2(Engine::Screen::Size()));
        Engine::RectTransform& rect = Engine::RectTransform::Of(frame->Owner());
        rect.SetAnchoredPosition(placement.anchoredPosition);
        rect.SetSizeDelta(placement.size);
        FadeInLater(frame);
    }
}

void ViewGameResultsMultiplayer::FadeInLater(Ref<Engine::CanvasGroup> frame) {
    DelayedAction::Time().Delay(frameFadeDelay,
                                {this, [frame] {
                                     // Taken once the delay is over; read any earlier, the wait
                                     // would count as fading and the frame would appear at full
                                     // strength at once.
                                     const float start = Engine::Time::Now();
                                     DelayedAction::NoCorutine().Add([frame, start] {
                                         // The frame may have been destroyed while this was
                                         // pending; false ends the action.
                                         if (!frame)
                                             return false;
                                         // Alpha equals the seconds since the start, so 0.3 s
                                         // gives 0.3 and the fade lasts one second.
                                         frame->alpha = std::clamp(Engine::Time::Now() - start, 0.f, 1.f);
                                         return frame->alpha < 1;
                                     });
                                 }});
}

} // namespace Vornhalt
