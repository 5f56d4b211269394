/*
 * Turns level, score and play data into lists of named values, and renders such a list as one line
 * of text. The event builders only return their list and send nothing. Shares leave here as whole
 * percentages and ratings as badge names, so a list holds nothing but ints and strings.
 */
#include "services/analytics/AnalyticsDataEvents.h"

#include "engine/core/Format.h"
#include "engine/math/Scalar.h"
#include "flow/session/LevelDefinition.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/profile/LevelScores.h"
#include "services/profile/VisualPercent.h"

namespace Vornhalt::Services::AnalyticsDataEvents {

Parameters StartSongEvent(const Tovrask::LevelDefinition& level) {
    return {{"Song", level.levelId}};
}

Parameters CompletedSongEvent(const Tovrask::LevelDefinition& level, const LevelScores& levelScores,
                              const PlayedSong& played) {
    // With no judged notes the divisor becomes 1, so zero counts give 0 and not a division by
    // zero. Being a float, it also keeps the fraction: 45 of 60 is 0.75, reported as 75.
    const float events = played.judgedNotes != 0 ? played.judgedNotes : 1;
    return {{"Song", level.levelId},
            {"Dificulty", Engine::EnumName(played.difficulty)},
            {"CompletionPercentage", ToVisualPercentInt(levelScores.percent)},
            {"Grade", GetBadgeFromIndex(levelScores.ratingIndex)},
            {"AverageAccuracyGood", ToIntegerPercent(played.goodCount / events)},
            {"AverageAccuracyGreat", ToIntegerPercent(played.greatCount / events)},
            {"AverageAccuracyPerfect", ToIntegerPercent(played.perfectCount / events)},
            {"AverageAccuracyOK", ToIntegerPercent(played.okCount / events)},
            {"NotePerfection", ToIntegerPercent(levelScores.notePerfectionPercent)}};
}

Parameters UncompletedSongEvent(const Tovrask::LevelDefinition& level) {
    return StartSongEvent(level);
}

Parameters UncompletedTutorial(int step) {
    return {{"Step", step}};
}

std::string GetBadgeFromIndex(int index) {
    // The -1 that FindBadgeIndex gives for a share above no limit ends at entry 0 here.
    return std::string(badgeNames[index >= 0 && index < std::ssize(badgeNames) ? index : 0]);
}

int ToIntegerPercent(float share) {
    // Two hits of three give 66.67, which becomes 66.
    return Engine::ToInt(share * 100);
}

std::string Describe(std::string_view eventName, const Parameters& parameters) {
    std::string line(eventName);
    // The generic lambda serves both types that a value can hold, and the pairs keep the order in
    // which the event listed them.
    for (const auto& [key, value] : parameters)
        line += ", " + key + ": " + std::visit([](const auto& held) { return Engine::ToText(held); }, value);
    return line;
}

} // namespace Vornhalt::Services::AnalyticsDataEvents
