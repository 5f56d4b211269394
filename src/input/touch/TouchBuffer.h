#pragma once

#include "input/touch/TouchObject.h"

#include <array>
#include <mutex>

namespace Vornhalt {

/// A ring of touch records, for handing touches from one thread to another without allocating.
class TouchBuffer {
public:
    static constexpr int MAX_LEN = 32;

    /// The next record to fill in. It does not check that the ring has room.
    TouchObject& GetAvailable();
    /// Takes the oldest; null when there is none.
    TouchObject* Poll();
    /// Gives one after another, from the oldest, without taking any. Null after the last; it then starts
    /// over.
    TouchObject* Peek();

private:
    static constexpr int notPeeking = -1;

    TouchObject& Step(int& cursor);

    std::array<TouchObject, MAX_LEN> records;
    int head = 0;
    int tail = 0;
    int peekTail = notPeeking;
    std::mutex bufferLock;
};

} // namespace Vornhalt
