#pragma once

#include "engine/core/Event.h"
#include "engine/input/ControllerMap.h"
#include "engine/input/Key.h"

namespace Engine {

/// Waits, for as long as it takes, for the next key and binds it in a keyboard map.
class KeyCapture final : public Tracked {
public:
    /// Listens from the next update on, in place of any earlier request.
    void Start(std::shared_ptr<ControllerMap> keyboardMap, int actionId, Pole pole);
    /// Raises nothing.
    void Stop();
    bool IsListening() const { return map != nullptr; }

    /// A key that this accepts is passed over.
    Callback<bool(Key)> isKeyRefused;
    /// A key that this accepts gives the request up, before it is asked whether it is refused.
    Callback<bool(Key)> isCancelKey;
    /// The key has taken the place of the pole's first binding.
    Event<const Binding&> onMapped;
    /// The map is left as it was: the key already does something else in it, or gave the request up. Gives
    /// the binding that the key has, or would have had.
    Event<const Binding&> onCanceled;

private:
    void OnKeyDown(Key key);

    std::shared_ptr<ControllerMap> map;
    Binding wanted;
    int startFrame = 0;
};

} // namespace Engine
