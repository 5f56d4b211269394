#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Vornhalt {

/// Saves the screen at several times its resolution each time X is released, named with a running number,
/// the run's seed and the screen's shape.
class SuperSizeScreenshot final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// "16-9", "9-16" and so on, for a width over a height.
    static std::string AspectLabel(float aspect);

    int supersizeFactor = 4;
    /// Relative to the working folder.
    std::string picfolder = "SuperSize/";
    /// Of the last screenshot.
    const std::string& ScreenshotName() const { return screenshotName; }
    bool IsValid() const { return isValid; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void TakeScreenshot();

    int number = 0;
    /// From 0 to 9999: tells one run's files from another's.
    int seed = 0;
    std::string resolution;
    std::string screenshotName = "Empty";
    float width = 0;
    float height = 0;
    float aspect = 0;
    bool isValid = false;
};

} // namespace Vornhalt
