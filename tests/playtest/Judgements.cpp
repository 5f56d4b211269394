#include "playtest/Judgements.h"

#include "audio/song/MusicHandler.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerScore.h"

#include <algorithm>
#include <fstream>

namespace Playtest {

using namespace Vornhalt;

Ref<JudgementLog> JudgementLog::Watch(Tovrask::Player& player) {
    const Ref<JudgementLog> log = Engine::SceneObject::Create("JudgementLog")->AddComponent<JudgementLog>();
    log->player = player;
    log->counted = log->CountsNow();
    return log;
}

JudgementLog::Counts JudgementLog::CountsNow() const {
    const PlayerScore& score = player->PlayerScore();
    return {score.perfectCount, score.greatCount, score.goodCount, score.TotalGoodEvents};
}

// The score counts verdicts, not notes; of the notes judged in one update the nearest to their time are
// given the best verdicts that the counts gained.
void JudgementLog::OnLateUpdate() {
    if (!player)
        return;
    const double now = player->musicHandler->PlaybackTime();
    std::vector<Judgement> fresh;
    for (const Ref<Pickup>& note : player->placePickups->GetActivePickups()) {
        if (Notes::IsPlayable(*note) && note->isScored && seen.insert(Notes::IdOf(*note)).second)
            fresh.push_back({note->pos.time, note->entityType, note->pos.lane, {}, now - note->pos.time});
    }
    std::ranges::sort(fresh, {}, [](const Judgement& judgement) { return std::abs(judgement.error); });

    const Counts counts = CountsNow();
    int perfect = counts.perfect - counted.perfect;
    int great = counts.great - counted.great;
    int good = counts.good - counted.good;
    int hits = counts.hits - counted.hits;
    counted = counts;
    for (Judgement& judgement : fresh) {
        judgement.verdict = perfect-- > 0 ? "PERFECT"
                            : great-- > 0 ? "GREAT"
                            : good-- > 0  ? "GOOD"
                            : hits > 0    ? "OK"
                                          : "MISS";
        --hits;
        judgements.push_back(judgement);
    }
}

void JudgementLog::Write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    for (const Judgement& judgement : judgements)
        out << fmt::format("{:.6f} {} {} {} {:.3f}\n", judgement.noteTime, Engine::EnumName(judgement.type),
                           judgement.lane, judgement.verdict, judgement.error * 1000);
    if (!out)
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace Playtest
