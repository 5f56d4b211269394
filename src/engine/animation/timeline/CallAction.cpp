#include "engine/animation/timeline/TimelineAction.h"
#include "engine/content/MethodCall.h"

namespace Engine {
namespace {

/// Calls a listed method when playing forwards reaches it.
class CallAction final : public TimelineAction {
public:
    void Describe(Fields& fields) override {
        TimelineAction::Describe(fields);
        fields("call", call);
    }

    void Trigger() override { call(); }

private:
    MethodCall call;
};

ENGINE_REGISTER(CallAction);

} // namespace
} // namespace Engine
