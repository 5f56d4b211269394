/*
 * Finds the rating index for a share of the highest score, and the badge graphic for an index. The
 * limits, badgeNames and GetVariantsForPool are tied together by that index alone, so a rating
 * added or moved in one must be changed in all three.
 */
#include "services/badges/BadgeDefinitions.h"

#include "engine/content/Fields.h"

namespace Vornhalt {

ENGINE_REGISTER(BadgeDefinitions);

Ref<UIElement> BadgeComposition::GetBadgeFromIndex(int index) const {
    const std::vector<Ref<UIElement>> badges = GetVariantsForPool();
    return index >= 0 && index < std::ssize(badges) ? badges[index] : BadgeF;
}

std::vector<Ref<UIElement>> BadgeComposition::GetVariantsForPool() const {
    // Worst first, unlike the fields in Describe: the position is the rating index.
    return {BadgeF, BadgeD, BadgeC, BadgeB, BadgeA, BadgeS, BadgeSPlus};
}

void BadgeComposition::Describe(Engine::Fields& fields) {
    fields("BadgeSPlus", BadgeSPlus);
    fields("BadgeS", BadgeS);
    fields("BadgeA", BadgeA);
    fields("BadgeB", BadgeB);
    fields("BadgeC", BadgeC);
    fields("BadgeD", BadgeD);
    fields("BadgeF", BadgeF);
}

void BadgeDefinitions::Describe(Engine::Fields& fields) {
    fields("badgeLimits", badgeLimits);
    fields("LargeBadges", LargeBadges);
    fields("MediumBadges", MediumBadges);
    fields("SmallBadges", SmallBadges);
}

int BadgeDefinitions::FindBadgeIndex(float percent, std::span<const float> badgeLimits) {
    // Searching from the top finds the highest limit passed. With the default limits 0.85 gives 5,
    // exactly 0.8 gives 4 because a limit must be exceeded, and 0 gives -1.
    int index = std::ssize(badgeLimits) - 1;
    while (index >= 0 && !(badgeLimits[index] < percent))
        --index;
    return index;
}

void BadgeDefinitions::OnValidation(const OperationResultHandler&) {
    for (const BadgeComposition* size : {&LargeBadges, &MediumBadges, &SmallBadges})
        for (int index = std::ssize(badgeNames) - 1; index >= 0; --index)
            AssertNotNull(size->GetBadgeFromIndex(index), badgeNames[index]);
}

} // namespace Vornhalt
