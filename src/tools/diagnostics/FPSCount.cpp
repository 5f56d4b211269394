/*
 * Keeps a running average of the frame time and draws it as text every frame, in a label laid out
 * once at the start.
 */
#include "tools/diagnostics/FPSCount.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"

#include <cmath>

namespace Vornhalt {

ENGINE_REGISTER(FPSCount);

namespace {

/// How far each frame moves the average towards its own time.
constexpr float smoothing = 0.1f;

} // namespace

void FPSCount::OnStart() {
    const int height = Engine::Screen::Height() / heightShare;
    // Whole-number division: a screen 1080 high gives a label 21 high.
    rect = Engine::Rect::FromCorners(
        {0, 0}, {static_cast<float>(Engine::Screen::Width()), static_cast<float>(height)});
    style = {.fontSize = static_cast<float>(height),
             .color = Engine::Color::red,
             .alignment = Engine::Alignment::TopLeft};
}

void FPSCount::OnUpdate() {
    // From an average of 0.020 s, a frame of 0.030 s moves it to 0.021. Unscaled time keeps it
    // measuring while the time scale is 0.
    deltaTime += (Engine::Time::UnscaledDelta() - deltaTime) * smoothing;
    Engine::DebugDraw::Label(rect, Text(), style);
}

std::string FPSCount::Text() const {
    return Engine::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0.f);
}

} // namespace Vornhalt
