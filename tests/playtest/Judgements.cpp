/*
 * Gathers one player's judgements from the event that the scores of all players share, and writes
 * them out as text.
 */
#include "playtest/Judgements.h"

#include "gameplay/scoring/PlayerScore.h"

#include <fstream>

namespace Playtest {

JudgementLog::JudgementLog(int player) : player(player) {
    Vornhalt::PlayerScore::Judged().Add(this, &JudgementLog::Keep);
}

void JudgementLog::Keep(const Vornhalt::Judgement& judgement) {
    if (judgement.player == player)
        judgements.push_back(judgement);
}

void JudgementLog::Write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    for (const Vornhalt::Judgement& judgement : judgements)
        out << judgement.Line() << '\n';
    // A stream that could not be opened stays failed, so this check covers that too.
    if (!out)
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace Playtest
