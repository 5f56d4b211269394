#pragma once

#include "support/EngineTest.h"

namespace Testing {

/// What drawing the screen as it stands costs, against one full-screen textured pass timed in the same run.
struct FrameCost {
    double milliseconds = 0;
    double passMilliseconds = 0;
    int drawCalls = 0;
    int triangles = 0;

    double Passes() const { return milliseconds / passMilliseconds; }
};

/// Takes the least time of many draws, which other programs disturb the least.
FrameCost MeasureFrame(EngineTest& test);

} // namespace Testing
