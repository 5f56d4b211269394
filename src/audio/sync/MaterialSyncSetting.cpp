/*
 * Carries the strength of one signal into chosen properties of a material. UpdateValues reads the
 * signal and hands its strength to Set, which writes each range that is in use, interpolated
 * between its two ends. Describe binds the ranges to their field names and keeps the texture's
 * property id in step with its name. Set can also be called directly, and then needs no signal.
 */
#include "audio/sync/MaterialSyncSetting.h"

#include "audio/sync/MidiSignals.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/material/Material.h"
#include "framework/math/Math.h"

namespace Vornhalt::Modules::MusicSyncModules {
namespace {

constexpr Engine::PropertyId mainColorId = "_Tovrask_MainColor";
constexpr Engine::PropertyId emissionGainId = "_Tovrask_EmissionGain";
constexpr Engine::PropertyId particleTintId = "_TintColor";
constexpr Engine::PropertyId particleEmissionGainId = "_EmissionGain";
constexpr Engine::PropertyId sizeId = "_Size";
constexpr Engine::PropertyId emissionColorId = "_EmissionColor";

/// A strength that is nearly at one of its ends counts as being there.
float SnapToEnds(float strength) {
    // 0.97 becomes 1 and 0.03 becomes 0, while 0.5 passes through, as do the two limits
    // themselves.
    return strength > 0.95f ? 1 : strength < 0.05f ? 0 : strength;
}

} // namespace

ENGINE_REGISTER(MaterialSyncSetting);

template <class T>
T MaterialSyncSetting::Range<T>::At(float strength) const {
    return Math::Lerp(from, to, strength);
}

void MaterialSyncSetting::Describe(Engine::Fields& fields) {
    // Generic over the range's type, so that colours, floats and vectors share it.
    const auto range = [&fields](auto& values, const char* use, const char* from, const char* to) {
        fields(use, values.isUsed);
        fields(from, values.from);
        fields(to, values.to);
    };
    fields("Signal", Signal);
    range(mainColor, "UseTovraskColor", "FromColor", "ToColor");
    range(size, "UseSize", "FromSize", "ToSize");
    range(emissionGain, "UseTovraskEmissionGain", "FromEmissionGain", "ToEmissionGain");
    range(textureOffset, "UseTextureOffset", "FromTextureOffset", "ToTextureOffset");
    fields("TextureOffsetCurve", TextureOffsetCurve);
    // The callback derives the id again, since SetTextureOffset works with the id and never looks
    // at the name.
    fields("textureName", textureName, [this] { textureId = textureName; });
    range(emissionColor, "UseStandardEmission", "FromEmissionColor", "ToEmissionColor");
    // The scale has no switch of its own: it is read only where the emission colour is in use.
    fields("FromEmissionScale", emissionScale.from);
    fields("ToEmissionScale", emissionScale.to);
    range(particleTint, "UseLumethParticleColor", "FromTintColor", "ToTintColor");
    range(particleEmissionGain, "UseLumethParticleEmissiveGain", "FromLumethEmissionGain",
          "ToLumethEmissionGain");
    fields("OutMaterial", OutMaterial);
}

void MaterialSyncSetting::UpdateValues() {
    if (Signal)
        Set(Signal->SignalStrength());
}

void MaterialSyncSetting::Set(float strength) {
    if (!OutMaterial) {
        // The exchange returns the old flag, so an object without a material warns once and not in
        // each update.
        if (!std::exchange(hasLoggedWarning, true))
            Engine::Log::Warning("OutMaterial == null {}", ToString());
        return;
    }
    if (mainColor.isUsed)
        OutMaterial->SetColor(mainColorId, mainColor.At(strength));
    if (particleTint.isUsed)
        OutMaterial->SetColor(particleTintId, particleTint.At(strength));
    if (particleEmissionGain.isUsed)
        OutMaterial->SetFloat(particleEmissionGainId, particleEmissionGain.At(strength));
    if (size.isUsed)
        OutMaterial->SetFloat(sizeId, size.At(strength));
    if (emissionGain.isUsed)
        OutMaterial->SetFloat(emissionGainId, emissionGain.At(strength));
    if (textureOffset.isUsed) {
        // The snapped value replaces the parameter, so with the texture offset in use the emission
        // below gets it too.
        strength = SnapToEnds(strength);
        SetTextureOffset(strength);
    }
    // Colour and scale are interpolated apart, then multiplied: at strength 0.5, scales 1 and 3
    // double the colour that lies halfway.
    if (emissionColor.isUsed)
        OutMaterial->SetVector(emissionColorId,
                               emissionColor.At(strength).ToVector() * emissionScale.At(strength));
}

void MaterialSyncSetting::SetTextureOffset(float strength) {
    // A curve without keys is passed over, and the strength itself is the share.
    const float share = TextureOffsetCurve.Keys().empty() ? strength : TextureOffsetCurve.Evaluate(strength);
    if (OutMaterial->HasProperty(textureId))
        OutMaterial->SetTextureOffset(textureId, textureOffset.At(share));
}

void MaterialSyncSetting::OnValidation(const OperationResultHandler&) {
    AssertNotNull(Signal, "signal");
    AssertNotNull(OutMaterial, "OutMaterial");
}

} // namespace Vornhalt::Modules::MusicSyncModules
