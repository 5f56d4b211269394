#pragma once

#include <string>
#include <vector>

namespace Engine {

class Fields;

/// How much picture a device is asked for.
struct QualityLevel {
    std::string name;
    /// Bloom is worked out at the picture's size divided by this; at 0 there is none.
    int bloomDivisor = 4;
    /// Depth of field, vignette, and whatever else costs a full-screen pass and can be done without.
    bool hasLensEffects = true;
    bool hasAntialiasing = true;
    /// Cameras that allow it hand their effects colours above 1.
    bool hasHdr = false;

    void Describe(Fields& fields);
};

/// content/Project.xml: what the engine must know of the game before any scene is open.
struct ProjectSettings {
    std::string firstScene;
    /// By index; objects start on the first.
    std::vector<std::string> layers{"Default"};
    std::vector<QualityLevel> qualityLevels{{"Default"}};
    int defaultQualityLevel = 0;

    /// Read on first use. Throws a `ContentError`.
    static const ProjectSettings& Current();

    void Describe(Fields& fields);
};

} // namespace Engine
