#pragma once

#include "engine/input/Touch.h"
#include "framework/Vocabulary.h"

#include <string>
#include <vector>

namespace Vornhalt::MultiTouch {

class InputListener;

/// One finger, followed from update to update by its engine finger id.
class FingerSession {
public:
    explicit FingerSession(int id) : fingerID(id) {}
    virtual ~FingerSession() = default;

    virtual std::string ToString() const;
    /// (0, 0) while the finger is not touching.
    virtual glm::vec2 GetDeltaPosition();
    virtual glm::vec2 GetPosition();
    /// Ended while the finger is not touching.
    virtual Engine::TouchPhase phase();

    void BeginSession() { isActive = true; }
    /// Forgets the listeners.
    void EndSession();

    int fingerID;
    /// Those that it pressed or slid onto, and has not been released from.
    std::vector<Ref<InputListener>> uiItems;
    /// Where it was found last, tried first.
    int lastTouchID = -1;
    bool isActive = false;

protected:
    /// Null while it is not touching.
    const Engine::Touch* FindTouch();
};

/// A mouse button standing in for a finger, with the finger id of the button plus 99.
class MouseEmulatedFingerSession final : public FingerSession {
public:
    /// The mark for no position yet.
    static constexpr glm::vec2 POS_ERROR{std::numeric_limits<float>::lowest()};

    explicit MouseEmulatedFingerSession(int button) : FingerSession(button + 99), mouseButton(button) {}

    glm::vec2 GetDeltaPosition() override;
    glm::vec2 GetPosition() override;
    /// Began in the update in which the button goes down, moved while it is held, ended otherwise.
    Engine::TouchPhase phase() override;

    /// Takes the mouse's change since the last call.
    static void UpdateMousePos();

    int mouseButton;
};

} // namespace Vornhalt::MultiTouch
