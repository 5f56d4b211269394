#pragma once

#include <string>

namespace Vornhalt::BeatDetectorCSharp {

/// A beat that was found in some music.
class TimeStamp {
public:
    explicit TimeStamp(double time = 0, float frequency = 0) : time(time), frequency(frequency) {}

    /// Below, at or above 0 as it is earlier than, with or later than the other.
    int CompareTo(const TimeStamp& other) const { return (time > other.time) - (time < other.time); }

    void SetFrequency(float newFrequency) { frequency = newFrequency; }
    float GetFrequency() const { return frequency; }
    const std::string& GetMetaData() const { return metaData; }

private:
    double time;
    float frequency;
    std::string metaData;
};

} // namespace Vornhalt::BeatDetectorCSharp
