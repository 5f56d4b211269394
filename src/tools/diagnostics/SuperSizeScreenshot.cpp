/*
 * Captures the screen to PNG files on a key release. OnStart picks the seed and makes sure that
 * the folder exists, and isValid records whether it does. OnUpdate takes a shot only when isValid
 * is set, and TakeScreenshot measures the screen, builds the name and saves the picture.
 */
#include "tools/diagnostics/SuperSizeScreenshot.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/draw/Graphics.h"

#include <filesystem>

namespace Vornhalt {

ENGINE_REGISTER(SuperSizeScreenshot);

void SuperSizeScreenshot::Describe(Engine::Fields& fields) {
    fields("supersizeFactor", supersizeFactor);
    fields("picfolder", picfolder);
}

std::string SuperSizeScreenshot::AspectLabel(float aspect) {
    // These ranges include their lower end: 1080 by 1920 is 0.5625, so 9-16, while exactly 0.6
    // counts as 10-16.
    const struct {
        float from, to;
        std::string_view label;
    } fromBelow[] = {{0.5f, 0.6f, "9-16"},
                     {0.6f, 0.65f, "10-16"},
                     {0.65f, 0.7f, "2-3"},
                     {0.7f, 0.8f, "3-4"},
                     {1.7f, 1.8f, "16-9"}};
    for (const auto& [from, to, label] : fromBelow)
        if (aspect >= from && aspect < to)
            return std::string(label);
    // These ranges leave out both ends: 1.7 is already taken by 16-9 above, and exactly 1.5
    // matches neither neighbour and reaches the final 3-2.
    const struct {
        float above, below;
        std::string_view label;
    } between[] = {{1.5f, 1.7f, "16-10"}, {1.4f, 1.5f, "3-2"}, {1.0f, 1.4f, "4-3"}};
    for (const auto& [above, below, label] : between)
        if (aspect > above && aspect < below)
            return std::string(label);
    return "3-2";
}

void SuperSizeScreenshot::OnStart() {
    constexpr int seedCount = 10000;
    seed = Engine::Random::Shared().Range(0, seedCount);
    // With an error code, the folder calls report failure by their result instead of throwing out
    // of OnStart.
    std::error_code error;
    if (std::filesystem::is_directory(picfolder, error)) {
        isValid = true;
    } else {
        Engine::Log::Info("SUPERSIZE SCREENSHOT folder {} doesn't exist. Attempting to create.", picfolder);
        if (std::filesystem::create_directories(picfolder, error)) {
            Engine::Log::Info("SUPERSIZE SCREENSHOT folder {} successfully created.", picfolder);
            isValid = true;
        } else {
            Engine::Log::Warning(
                "ERROR: SUPERSIZE SCREENSHOT folder {} NOT created. No screenshots will be saved.",
                picfolder);
            return;
        }
    }
    Engine::Log::Info("SUPERSIZE SCREENSHOT activated. Press 'X' to grab a screenshot!");
}

void SuperSizeScreenshot::OnUpdate() {
    if (isValid && Engine::Input::State(Engine::Key::X).up)
        TakeScreenshot();
}

void SuperSizeScreenshot::TakeScreenshot() {
    width = static_cast<float>(Engine::Screen::Width());
    height = static_cast<float>(Engine::Screen::Height());
    aspect = height > 0 ? width / height : 0;
    resolution = AspectLabel(aspect);
    Engine::Log::Info("aspect {}", aspect);
    Engine::Log::Info("TOOK {} SCREENSHOT", resolution);
    // The folder is joined as it stands, so picfolder must end in a separator. A name looks like
    // SuperSize/Screenshot_0_4217_16-9.png.
    screenshotName = picfolder + "Screenshot_" + std::to_string(number) + "_" + std::to_string(seed) + "_" +
                     resolution + ".png";
    try {
        Engine::Graphics::CaptureScreen(supersizeFactor).WritePng(screenshotName);
    } catch (const std::exception& error) {
        Engine::Log::Warning("Cannot save {}: {}", screenshotName, error.what());
    }
    // Advances even after a failed save, so a number is not used twice in a run.
    ++number;
}

} // namespace Vornhalt
