#pragma once

#include "framework/validation/PRDataAsset.h"
#include "ui/widgets/UIElement.h"

#include <array>
#include <span>

namespace Vornhalt {

/// By rating index.
inline constexpr std::array<std::string_view, 7> badgeNames{"Badge F", "Badge D", "Badge C", "Badge B",
                                                            "Badge A", "Badge S", "Badge S+"};

/// The badges' graphics in one size.
struct BadgeComposition {
    /// F for an index that is no rating.
    Ref<UIElement> GetBadgeFromIndex(int index) const;
    /// By rating index.
    std::vector<Ref<UIElement>> GetVariantsForPool() const;

    void Describe(Engine::Fields& fields);

    Ref<UIElement> BadgeSPlus;
    Ref<UIElement> BadgeS;
    Ref<UIElement> BadgeA;
    Ref<UIElement> BadgeB;
    Ref<UIElement> BadgeC;
    Ref<UIElement> BadgeD;
    Ref<UIElement> BadgeF;
};

/// The ratings of a song, from F (0) to S+ (6), by the share of the highest possible score.
class BadgeDefinitions final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// The last index whose limit is below the share; -1 when there is none.
    static int FindBadgeIndex(float percent, std::span<const float> badgeLimits);
    int GetBadgeIndex(float percent) const { return FindBadgeIndex(percent, badgeLimits); }

    std::vector<float> badgeLimits{0, 0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f};
    BadgeComposition LargeBadges;
    BadgeComposition MediumBadges;
    BadgeComposition SmallBadges;

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

} // namespace Vornhalt
