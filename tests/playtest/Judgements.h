#pragma once

#include "engine/scene/Component.h"
#include "gameplay/chart/EntityType.h"
#include "playtest/Notes.h"

#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

namespace Vornhalt::Tovrask {
class Player;
}

namespace Playtest {

/// Notes how each of a player's notes is judged, in the update that judges it: the verdict that the score
/// counted, and how far the song clock was then from the note's time.
class JudgementLog final : public Engine::Component {
public:
    struct Judgement {
        double noteTime = 0;
        Vornhalt::EntityType type = Vornhalt::EntityType::None;
        int lane = 0;
        /// "PERFECT", "GREAT", "GOOD", "OK" or "MISS".
        std::string_view verdict;
        /// The song time of the judging update less the note's time, in seconds.
        double error = 0;
    };

    /// A log on an object of its own, for as long as the player's song lasts.
    static Engine::Ref<JudgementLog> Watch(Vornhalt::Tovrask::Player& player);

    const std::vector<Judgement>& Judgements() const { return judgements; }
    /// One line a note, in the order of the judgements: time, kind, lane, verdict and error in milliseconds.
    void Write(const std::filesystem::path& file) const;

private:
    /// The counts of the score that tell the verdicts apart.
    struct Counts {
        int perfect = 0;
        int great = 0;
        int good = 0;
        int hits = 0;
    };

    void OnLateUpdate() override;
    Counts CountsNow() const;

    Engine::Ref<Vornhalt::Tovrask::Player> player;
    Counts counted;
    std::set<Notes::Id> seen;
    std::vector<Judgement> judgements;
};

} // namespace Playtest
