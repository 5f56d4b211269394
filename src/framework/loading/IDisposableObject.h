#pragma once

namespace Vornhalt::InCommon {

/// A resource that can be given up; a loader no longer delivers it then.
class IDisposableObject {
public:
    virtual ~IDisposableObject() = default;

    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

} // namespace Vornhalt::InCommon
