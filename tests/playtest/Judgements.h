#pragma once

#include "engine/core/Tracked.h"
#include "gameplay/scoring/Judgement.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Playtest {

/// Keeps each note's judgement as one player's score makes it, for as long as the log lives.
class JudgementLog final : public Engine::Tracked {
public:
    explicit JudgementLog(int player);

    const std::vector<Vornhalt::Judgement>& Judgements() const { return judgements; }
    /// One line a note, in the order of the judgements, as the game writes them to its log.
    void Write(const std::filesystem::path& file) const;

private:
    void Keep(const Vornhalt::Judgement& judgement);

    int player;
    std::vector<Vornhalt::Judgement> judgements;
};

} // namespace Playtest
