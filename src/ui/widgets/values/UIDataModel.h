#pragma once

#include "engine/input/Key.h"
#include "framework/Vocabulary.h"

#include <limits>

namespace Vornhalt {

/// The value between a widget and the state that shows it: both write it, and both listen.
class UIDataModel {
public:
    /// These two announce only a change. The first value always is one.
    void SetFloat(float value) {
        if (enabled && std::exchange(floatValue, value) != value)
            OnFloatUpdate(value);
    }

    void SetDouble(double value) {
        if (enabled && std::exchange(doubleValue, value) != value)
            OnDoubleUpdate(value);
    }

    /// Announces every write.
    void SetBool(bool value) {
        if (enabled)
            OnBoolUpdate(boolValue = value);
    }

    float FloatValue() const { return floatValue; }
    double DoubleValue() const { return doubleValue; }
    bool BoolValue() const { return boolValue; }

    Event<float> OnFloatUpdate;
    Event<bool> OnBoolUpdate;
    Event<double> OnDoubleUpdate;
    Event<Engine::Key> OnKeyCodeUpdate;
    /// Otherwise it ignores all writes.
    bool enabled = true;

private:
    float floatValue = std::numeric_limits<float>::quiet_NaN();
    double doubleValue = std::numeric_limits<double>::quiet_NaN();
    bool boolValue = false;
};

} // namespace Vornhalt
