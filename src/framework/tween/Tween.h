#pragma once

namespace Vornhalt {

/// A number that moves steadily from one value to another, on a clock that its owner passes in.
class Tween {
public:
    void Start(float startValue, float endValue, double now, double seconds);
    /// Gives the new value. A time before the start counts as the end.
    float Update(double time);

    float Value() const { return value; }
    bool IsCompleted() const { return isCompleted; }

private:
    float value = 0;
    bool isCompleted = false;
    float from = 0;
    float to = 0;
    double duration = 0;
    double startTime = -1;
};

} // namespace Vornhalt
