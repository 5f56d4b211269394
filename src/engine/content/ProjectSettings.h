#pragma once

#include <string>
#include <vector>

namespace Engine {

class Fields;

/// How much picture a device is asked for.
struct QualityLevel {
    std::string name;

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
