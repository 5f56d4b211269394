/*
 * Binds the next suitable key to one pole of an action, then stops listening. `Start` subscribes
 * to `onKeyDown`, `OnKeyDown` filters the keys, and `Stop` unsubscribes before any result is
 * raised, so a listener may call `Start` again.
 */
#include "engine/input/KeyCapture.h"

#include "engine/core/Time.h"
#include "engine/input/Controllers.h"

namespace Engine {

void KeyCapture::Start(std::shared_ptr<ControllerMap> keyboardMap, int actionId, Pole pole) {
    if (!keyboardMap || keyboardMap->controllerType != ControllerType::Keyboard)
        throw std::invalid_argument("A key can only be captured into a keyboard map");
    Stop();
    map = std::move(keyboardMap);
    wanted = {actionId, pole};
    // Keys of this frame are ignored, so the press that opened the request isn't captured itself.
    startFrame = Time::Frame();
    Controllers::Current().onKeyDown.Add(this, &KeyCapture::OnKeyDown);
}

void KeyCapture::Stop() {
    map.reset();
    Controllers::Current().onKeyDown.RemoveAll(this);
}

void KeyCapture::OnKeyDown(Key key) {
    // A key without a name could not be saved.
    const bool hasName = std::ranges::count(EnumValues<Key>(), key) > 0;
    if (!map || Time::Frame() == startFrame || !hasName)
        return;
    const Binding binding{wanted.actionId, wanted.pole, static_cast<int>(key)};
    if (isCancelKey(key)) {
        Stop();
        return onCanceled(binding);
    }
    if (isKeyRefused(key))
        return;
    // `Stop` resets `map`, so this copy keeps the map alive for the steps below.
    const std::shared_ptr<ControllerMap> target = map;
    Stop();
    // Pressing the key that the pole already has is no conflict and ends in `onMapped`.
    for (const Binding other : target->bindings)
        if (other.element == binding.element && other != binding)
            return onCanceled(other);
    target->Rebind(binding);
    onMapped(binding);
}

} // namespace Engine
