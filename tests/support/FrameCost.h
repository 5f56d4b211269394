#pragma once

#include <functional>

namespace Testing {

class TemporaryFolder;

/// What drawing the screen as it stands costs, against one full-screen textured pass timed in the same run.
struct FrameCost {
    double milliseconds = 0;
    double passMilliseconds = 0;
    int drawCalls = 0;
    int triangles = 0;

    double Passes() const { return milliseconds / passMilliseconds; }
};

/// Writes the shader of the reference pass, a plain copy of a screen-sized texture, into a content folder of
/// the runtime. A measurement needs it there.
void WriteReferencePass(const TemporaryFolder& content);

/// Takes the least time of that many draws, which other programs disturb the least.
FrameCost MeasureFrame(const std::function<void()>& drawScreen, int drawCount = 60);

} // namespace Testing
