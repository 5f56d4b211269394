#include "bake/sound/Space.h"

#include "bake/sound/Filter.h"

#include <array>

namespace Bake {
namespace {

/// Neither effect is given the low end, which it would only muddy.
constexpr double lowestHertz = 280;

class DelayLine {
public:
    explicit DelayLine(double seconds) : frames(ToFrames(seconds)) {}

    Frame Oldest() const { return frames[cursor]; }
    void Push(Frame frame) {
        frames[cursor] = frame + noiseFloor;
        if (++cursor == frames.size())
            cursor = 0;
    }

    /// Passes a frame through as an all-pass filter, which smears it in time and keeps its colour.
    Frame Diffuse(Frame input) {
        constexpr float feedback = 0.65f;
        const Frame stored = input + Oldest() * feedback;
        const Frame output = Oldest() - stored * feedback;
        Push(stored);
        return output;
    }

private:
    Audio frames;
    std::size_t cursor = 0;
};

/// One path of the sound between the walls of the hall.
struct Reflection {
    DelayLine line;
    float gain;
    Frame dulled;
};

} // namespace

void TurnIntoEchoes(Audio& audio, double spacingSeconds) {
    constexpr float feedback = 0.5f;
    DelayLine line(spacingSeconds);
    Filter thin(Filter::Pass::High, lowestHertz), dull(Filter::Pass::Low, 4500);
    for (Frame& frame : audio) {
        const Frame echo = line.Oldest();
        const float input = (frame.left + frame.right) / 2;
        line.Push(dull(thin({input + echo.right * feedback, echo.left * feedback})));
        frame = echo;
    }
}

void TurnIntoReverb(Audio& audio, double decaySeconds) {
    constexpr float brightness = 0.6f;
    constexpr float outputGain = 0.3f;
    std::array diffusers{DelayLine(0.0047), DelayLine(0.0036), DelayLine(0.0127), DelayLine(0.0093)};
    std::vector<Reflection> paths;
    for (const double seconds : {0.0313, 0.0379, 0.0443, 0.0539, 0.0617, 0.0731, 0.0859, 0.0977})
        paths.push_back({DelayLine(seconds), Gain(-60 * seconds / decaySeconds)});

    Filter thin(Filter::Pass::High, lowestHertz);
    for (Frame& frame : audio) {
        Frame input = thin(frame);
        for (DelayLine& diffuser : diffusers)
            input = diffuser.Diffuse(input);

        Frame sum;
        for (Reflection& path : paths) {
            path.dulled += (path.line.Oldest() * path.gain - path.dulled) * brightness;
            sum += path.dulled;
        }
        // A Householder reflection feeds every path from all others without gaining or losing energy.
        const Frame shared = sum * (2.0f / paths.size());
        frame = {};
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const Frame heard = paths[i].dulled * outputGain;
            frame += {i & 1 ? heard.left : -heard.left, i & 2 ? heard.right : -heard.right};
            paths[i].line.Push(paths[i].dulled - shared + (i & 4 ? input : input * -1));
        }
    }
}

} // namespace Bake
