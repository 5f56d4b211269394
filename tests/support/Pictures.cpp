/*
 * Captures the screen for tests, writes it as a PNG on request, and matches colours within a
 * tolerance.
 */
#include "support/Pictures.h"

#include <cstdlib>
#include <fmt/format.h>

namespace Engine {

// Stands in Color's own namespace, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const Color& color, std::ostream* stream) {
    *stream << fmt::format("({:.3f} {:.3f} {:.3f} {:.3f})", color.r, color.g, color.b, color.a);
}

} // namespace Engine

namespace Testing {
namespace {

using Engine::Color;

MATCHER_P2(IsNearColor, expected, tolerance, "looks like " + testing::PrintToString(expected)) {
    // Alpha is not compared. With a tolerance of 0.02, a red of 0.49 matches 0.5 and 0.47 does
    // not.
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= tolerance;
}

} // namespace

Engine::Picture TakePicture(std::string_view name) {
    Engine::Picture picture = Engine::Graphics::CaptureScreen();
    if (const char* folder = std::getenv("TOVRASK_PICTURES")) {
        // Null outside a running test, so pictures can be written only within one.
        const std::string_view test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(folder);
        picture.WritePng(std::filesystem::path(folder) / fmt::format("{}.png", name.empty() ? test : name));
    }
    return picture;
}

testing::Matcher<Color> LooksLike(Color expected, float tolerance) {
    return IsNearColor(expected, tolerance);
}

} // namespace Testing
