#pragma once

#include "engine/host/HostEvent.h"
#include "engine/input/Touch.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Turns the host's finger events into one list of touches for each update.
class TouchTracker {
public:
    /// The finger that the left mouse button is reported as.
    static constexpr std::int64_t mouseFinger = std::numeric_limits<std::int64_t>::min();

    void Report(const FingerEvent& event);
    void CancelAll();
    /// Makes what has been reported the new list.
    void Step();

    std::span<const Touch> Touches() const { return touches; }

private:
    struct Finger {
        std::int64_t hostId;
        glm::vec2 latestPosition;
        Touch touch;
        bool isNew = true;
        /// Where it last moved to since the last update.
        std::optional<glm::vec2> movedTo = {};
        std::optional<TouchPhase> ending = {};

        void Step();
    };

    int LowestFreeId() const;

    std::vector<Finger> fingers;
    std::vector<Touch> touches;
};

} // namespace Engine
