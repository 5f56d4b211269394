/*
 * Times the drawing of a screen and, in the same run, a plain full-screen copy to set it against.
 * MeasureFrame passes both through LeastMilliseconds, so they are timed alike. WriteReferencePass
 * must have put the shader in place before, since the copy's material is created from it by name.
 */
#include "support/FrameCost.h"

#include "engine/host/Application.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/Object.h"
#include "support/TemporaryFolder.h"

#include <chrono>

namespace Testing {
namespace {

constexpr std::string_view referencePass = "FrameCostCopy";

double LeastMilliseconds(const std::function<void()>& draw, int drawCount) {
    using Clock = std::chrono::steady_clock;
    // Only a shorter time replaces it: draws of 5, 3 and 4 ms give 3. Without a single draw this
    // largest value would be the result.
    Clock::duration least = Clock::duration::max();
    for (int i = 0; i < drawCount; ++i) {
        const Clock::time_point start = Clock::now();
        draw();
        // Inside the timed span, so the wait for the drawing to finish is part of the cost.
        Engine::Graphics::Finish();
        least = std::min(least, Clock::now() - start);
    }
    return std::chrono::duration<double, std::milli>(least).count();
}

} // namespace

void WriteReferencePass(const TemporaryFolder& content) {
    content.Write(std::string(referencePass) + ".shader",
                  "#include \"shaders/include/BlitStage.glsl\"\n#pragma fragment\n"
                  "void main() { outColor = texture(_MainTex, uv); }");
}

FrameCost MeasureFrame(const std::function<void()>& drawScreen, int drawCount) {
    const Engine::Ref<Engine::Texture> texture = Engine::CreateAsset<Engine::Texture>();
    texture->Resize(Engine::Screen::Size());
    const Engine::Ref<Engine::Material> copy = Engine::Material::Create(*texture, referencePass);
    FrameCost cost;
    cost.milliseconds = LeastMilliseconds(drawScreen, drawCount);
    // Read before the reference pass is drawn, so that the counts belong to the screen.
    cost.drawCalls = Engine::Graphics::LastCounts().drawCalls;
    cost.triangles = Engine::Graphics::LastCounts().triangles;
    cost.passMilliseconds = LeastMilliseconds(
        [&] { Engine::Graphics::Blit(&*texture, Engine::RenderTarget(), *copy); }, drawCount);
    // A screen's worth of pixels, and the material that it owns: a measurement must not add to what it
    // measures.
    Engine::Destroy(texture);
    return cost;
}

} // namespace Testing
