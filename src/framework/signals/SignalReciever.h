#pragma once

#include "engine/content/Fields.h"
#include "framework/signals/SignalObject.h"
#include "framework/tween/EasyAnimate.h"
#include "framework/validation/PVBehaviour.h"

namespace Vornhalt::Signals {

/// Something that listens to one signal, which can be exchanged.
class ISignalOwner {
public:
    virtual Ref<SignalObject> InternalSignal() const = 0;
    virtual void SetInternalSignal(Ref<SignalObject> signal) = 0;

protected:
    ~ISignalOwner() = default;
};

/// Base of the components that answer a signal of the class `T` after a delay, in their update. A signal that
/// comes while an answer is pending has that one given at once.
template <std::derived_from<SignalObject> T>
class SignalReciever : public PVBehaviour, public ISignalOwner {
public:
    void Describe(Engine::Fields& fields) override {
        fields("signal", signal);
        fields("signalDelay", signalDelay);
    }

    Ref<SignalObject> InternalSignal() const override { return signal; }
    /// A signal of another class leaves it without one.
    void SetInternalSignal(Ref<SignalObject> newSignal) override {
        signal = newSignal.As<T>();
        SetListener();
    }

    /// Gives a pending answer now, and registers afresh.
    virtual void ApplyAllContexts() {
        ea.CompleteAll();
        SetListener();
    }

protected:
    /// In seconds.
    virtual float GetDelay(T&) { return signalDelay; }
    virtual void OnSignal(T&) {}

    void OnValidation(const OperationResultHandler&) override {
        if (AssertNotNull(signal, "signal"))
            SetListener();
    }
    void OnUpdate() override { ea.Update(); }
    void OnDestroy() override {
        if (signal)
            signal->RemoveListener({this, &SignalReciever::InternalOnSignal}, SignalGroup());
    }

    /// The name of the group that it has to itself.
    std::string SignalGroup() const { return Engine::Format("__{0}_{1}", Transform().Path(), TypeName()); }

    void InternalOnSignal(SignalObject& sent) {
        const Ref<T> received = dynamic_cast<T*>(&sent);
        if (!received)
            return;
        ea.CompleteAll();
        ea.Timeout("timeout", GetDelay(*received), {this, [this, received] { OnSignal(*received); }});
    }

    Ref<T> signal;
    EasyAnimate ea;
    float signalDelay = 0;

private:
    void SetListener() {
        if (signal)
            signal->SetListener({this, &SignalReciever::InternalOnSignal}, SignalGroup());
    }
};

} // namespace Vornhalt::Signals
