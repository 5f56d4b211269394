/*
 * Moves three cursors round a fixed ring under one lock. Equal head and tail mean empty, so at
 * most 31 of the 32 records can wait at once.
 */
#include "input/touch/TouchBuffer.h"

namespace Vornhalt {

TouchObject& TouchBuffer::GetAvailable() {
    const std::lock_guard lock(bufferLock);
    return Step(head);
}

TouchObject* TouchBuffer::Poll() {
    const std::lock_guard lock(bufferLock);
    return tail == head ? nullptr : &Step(tail);
}

TouchObject* TouchBuffer::Peek() {
    const std::lock_guard lock(bufferLock);
    if (peekTail == notPeeking)
        peekTail = tail;
    if (peekTail != head)
        return &Step(peekTail);
    peekTail = notPeeking;
    return nullptr;
}

TouchObject& TouchBuffer::Step(int& cursor) {
    TouchObject& record = records[cursor];
    // Record 31 is followed by record 0.
    cursor = (cursor + 1) % MAX_LEN;
    return record;
}

} // namespace Vornhalt
