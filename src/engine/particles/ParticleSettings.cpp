/*
 * Reads the written forms of ranges and bursts, lists the authored settings by name, and draws a
 * random start for a particle from the emitter's shape. Parsing rejects malformed values by
 * throwing, so later code gets finite ranges and bursts that are not negative.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/content/Fields.h"
#include "engine/math/Random.h"

#include <fmt/format.h>

namespace Engine {

RandomRange RandomRange::Parse(std::string_view text) {
    const std::vector<std::string_view> words = SplitTrimmed(text);
    const bool fits = words.size() == 1 || words.size() == 2;
    // A single word is both front and back, so "1" gives a range from 1 to 1. Checking the count
    // first keeps front() off an empty list.
    const std::optional<float> from = fits ? ParseNumber<float>(words.front()) : std::nullopt;
    const std::optional<float> to = fits ? ParseNumber<float>(words.back()) : std::nullopt;
    // One test of the sum refuses infinity and NaN in either number, and also pairs such as "3e38
    // 3e38" whose sum overflows a float.
    if (!from || !to || !std::isfinite(*from + *to))
        throw std::invalid_argument(fmt::format("\"{}\" is not one or two numbers", text));
    return {*from, *to};
}

float RandomRange::Draw(Random& random) const {
    // A fixed value takes nothing from the generator, so it does not shift the draws that follow.
    return from == to ? from : random.Range(from, to);
}

ParticleBurst ParticleBurst::Parse(std::string_view text) {
    const std::vector<std::string_view> words = SplitTrimmed(text);
    const std::optional<float> time = words.size() == 2 ? ParseNumber<float>(words[0]) : std::nullopt;
    const std::optional<int> count = words.size() == 2 ? ParseNumber<int>(words[1]) : std::nullopt;
    // Written as a negation so that NaN is refused too. Whether the time lies within the duration
    // is checked in ParticleSystem::OnLoaded.
    if (!time || !count || !(*time >= 0) || *count < 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not a time and a count", text));
    return {*time, *count};
}

void ParticleSettings::Describe(Fields& fields) {
    fields("duration", duration);
    fields("delay", delay);
    fields("looping", looping);
    fields("prewarm", prewarm);
    fields("playOnEnable", playOnEnable);
    fields("unscaledTime", unscaledTime);
    fields("space", space);
    fields("emits", emits);
    fields("rate", rate);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("box", box);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("startColor", startColor);
    fields("otherColor", otherColor);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
    fields("speedOverLife", speedOverLife);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("turbulence", turbulence);
    fields("facing", facing);
    fields("stretch", stretch);
}

Ray ParticleSettings::DrawStart(Random& random) const {
    // Subtracting a half centres the box on the emitter: for Value() from 0 to 1, a side of 4
    // reaches from -2 to 2.
    if (shape == EmitterShape::Box)
        return {box * glm::vec3{random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f}};
    if (shape == EmitterShape::Sphere) {
        const glm::vec3 direction = random.OnUnitSphere();
        // The direction is kept apart from the position, so particles still fly outwards when the
        // radius is 0.
        return {direction * radius.Draw(random), direction};
    }

    // Circle and cone share this start, a point at the drawn radius around z.
    const float around = random.Range(0.f, 2 * pi);
    const glm::vec3 outwards{std::cos(around), std::sin(around), 0};
    const glm::vec3 origin = outwards * radius.Draw(random);
    if (shape == EmitterShape::Circle)
        return {origin, outwards};
    // The root spreads them evenly over the cone's mouth.
    const float tilt = angle * radiansPerDegree * std::sqrt(random.Value());
    // With an angle of 25 and a draw of 0.25 the tilt is 25 * 0.5 = 12.5 degrees, which gives
    // about 0.22 outwards and 0.98 forwards. The two parts are at right angles, so the direction
    // has length 1.
    return {origin, outwards * std::sin(tilt) + Axis::forward * std::cos(tilt)};
}

} // namespace Engine
