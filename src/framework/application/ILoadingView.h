#pragma once

namespace Vornhalt::Applications {

/// What the player sees during a loading state. Implemented by a component.
class ILoadingView {
public:
    virtual ~ILoadingView() = default;

    virtual void TransitionIn() = 0;
    virtual void TransitionOutDirectly() = 0;
};

} // namespace Vornhalt::Applications
