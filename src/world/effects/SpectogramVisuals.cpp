/*
 * Turns a signal's levels into things to see: a one-row texture for a shader, the peak of a band,
 * a texture offset and a row of bars. Each update pulls the current levels from the signal, except
 * that the texture offset takes the value of a band, which has read the signal itself. The signal
 * must have sized its levels before the bars are created, as their number is taken from it.
 */
#include "world/effects/SpectogramVisuals.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Picture.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/Instantiate.h"
#include "framework/extensions/TransformExtensions.h"
#include "world/effects/SpectogramSignal.h"

namespace Vornhalt {
namespace {

constexpr Engine::PropertyId spectogramId = "_Spectogram";
constexpr Engine::PropertyId waveIds[] = {"_Wave0", "_Wave1", "_Wave2"};
constexpr int texelCount = 128;
constexpr int middleTexel = 63;
// Keeps Calc from dividing by zero: a Length of 0, the default, or below counts as 0.0001.
constexpr float shortestWave = 0.0001f;
constexpr int levelsWithoutBar = 2;

} // namespace

ENGINE_REGISTER(SpectogramArray);
ENGINE_REGISTER(SpectogramArrayOptimized);
ENGINE_REGISTER(SpectogramBand);
ENGINE_REGISTER(SpectogramBandToUvOffset);
ENGINE_REGISTER(SpectogramObjects);

void SpectogramArray::SinWave::Describe(Engine::Fields& fields) {
    fields("Length", Length);
    fields("Offset", Offset);
    fields("Speed", Speed);
    fields("Size", Size);
}

float SpectogramArray::SinWave::Calc(float input, float time) const {
    return std::sin(input / std::max(Length, shortestWave) + Speed * time + Offset) * Size;
}

void SpectogramArray::Describe(Engine::Fields& fields) {
    fields("Signal", Signal);
    fields("Waves", Waves);
}

void SpectogramArray::OnStart() {
    data = Engine::Texture::Create(*this, {texelCount, 1});
    data->filterMode = Engine::FilterMode::Point;
    material = Owner().GetComponent<Engine::Renderer>()->SharedMaterial();
    material->SetTexture(spectogramId, data);
}

void SpectogramArray::OnUpdate() {
    UpdateSpectogramBitmap();
    SetSinWaves();
}

void SpectogramArray::UpdateSpectogramBitmap() {
    const std::span<const float> levels = Signal->Levels();
    // Texel 63 shows level 0, texel 0 shows level 63, and texel 127, which is 64 away, is held to
    // level 63. A shorter signal repeats its last level outwards: with 32 levels, texels 0 to 32
    // all show level 31.
    const int lastLevel = std::min<int>(middleTexel, std::ssize(levels) - 1);
    const std::span<std::uint8_t> bytes = data->EditPixels();
    std::ranges::fill(bytes, 1);
    for (int texel = 0; texel < texelCount; ++texel) {
        const float level = levels[std::min(std::abs(texel - middleTexel), lastLevel)];
        bytes[texel * Engine::Picture::bytesPerPixel] = Engine::ToInt<std::uint8_t>(level * 255);
    }
}

void SpectogramArray::SetSinWaves() {
    // Waves beyond the third are ignored, and an id without a wave is left as the material has it.
    for (std::size_t index = 0; index < std::min(Waves.size(), std::size(waveIds)); ++index)
        material->SetVector(waveIds[index], Waves[index].GetVector4());
}

void SpectogramBand::Describe(Engine::Fields& fields) {
    fields("spectogramSignal", spectogramSignal);
    fields("range", range);
    fields("Sink", Sink);
    fields("SinkDuration", SinkDuration);
    fields("speedCurve", speedCurve);
}

void SpectogramBand::OnUpdate() {
    if (!spectogramSignal)
        return;
    const float peak = Peak();
    const float now = Engine::Time::Now();
    // A higher peak restarts the sink from its own height; without Sink the value simply follows
    // the peak. Otherwise the curve gives a speed per second, not a height, so with the default
    // curve the fall starts slowly and gains pace.
    if (!Sink || peak > value) {
        value = peak;
        SinkStartTime = now;
    } else {
        value -= speedCurve.Evaluate((now - SinkStartTime) / SinkDuration) * Engine::Time::Delta();
    }
}

float SpectogramBand::Peak() const {
    const std::span<const float> levels = spectogramSignal->Levels();
    const int count = std::ssize(levels);
    // Both ends count. With 64 levels and a range of 0.25 to 0.5, indices 16 to 32 are searched; a
    // range.y of 1 would give 64 and is held to 63. A range that covers no index yields 0.
    const int last = std::min(Engine::FloorToInt(range.y * count), count - 1);
    float peak = 0;
    for (int index = std::max(Engine::FloorToInt(range.x * count), 0); index <= last; ++index)
        peak = std::max(peak, std::abs(levels[index]));
    return peak;
}

void SpectogramBandToUvOffset::Describe(Engine::Fields& fields) {
    fields("band", band);
    fields("curve", curve);
    fields("material", material);
    fields("offsetName", offsetName);
    fields("horizontal", horizontal);
    fields("offset", offset);
}

void SpectogramBandToUvOffset::OnUpdate() {
    if (!band || !material)
        return;
    (horizontal ? offset.x : offset.y) = curve.Evaluate(band->Value());
    material->SetTextureOffset(textureId, offset);
}

void SpectogramObjects::Describe(Engine::Fields& fields) {
    fields("Template", Template);
    fields("Signal", Signal);
    fields("Offset", Offset);
    fields("ScaleMask", ScaleMask);
    fields("Scale", Scale);
    fields("Position", Position);
    fields("ForceUpdate", ForceUpdate);
}

void SpectogramObjects::CreateObjects() {
    RemoveAllChildren();
    Objects = {Template};
    // The template is bar 0, so 64 levels give 62 bars, 61 of them copies.
    while (std::ssize(Objects) < std::ssize(Signal->Levels()) - levelsWithoutBar) {
        Objects.push_back(Engine::Instantiate(Template, Transform()));
        Objects.back()->SetLocalRotation(Engine::noRotation);
    }
}

void SpectogramObjects::RemoveAllChildren() {
    // The template may itself be a child here, and has to survive as the source of the copies.
    for (const Ref<Engine::Transform>& child : TransformExtensions::GetChildren(Transform()))
        if (child != Template)
            Engine::DestroyImmediate(child);
}

void SpectogramObjects::OnUpdate() {
    if (std::exchange(ForceUpdate, false))
        CreateObjects();
    const std::span<const float> levels = Signal->Levels();
    for (std::size_t index = 0; index < Objects.size(); ++index) {
        // A NaN level counts as 0, which keeps it out of the bar's scale and position.
        const glm::vec3 growth = ScaleMask * (std::isnan(levels[index]) ? 0 : levels[index]);
        Objects[index]->SetLocalScale(Scale ? 1.f + growth : glm::vec3(1));
        Objects[index]->SetLocalPosition(Offset * static_cast<float>(index) +
                                         (Position ? growth : glm::vec3(0)));
    }
}

} // namespace Vornhalt
