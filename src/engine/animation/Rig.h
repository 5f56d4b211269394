#pragma once

#include "engine/animation/Motion.h"
#include "engine/content/FieldBinding.h"
#include "engine/content/MethodCall.h"

#include <deque>

namespace Engine {

class AnimatorParameters;

/// Motions tied to the numbers and methods of one tree of objects. A number that the posed motion does not
/// drive goes back to rest: the value that anything but the rig last gave it.
class Rig {
public:
    /// Gives the index by which the motion is known from then on. The motion must outlast its use here.
    /// Throws a `ContentError` when the tree lacks something that it names.
    int Bind(const Motion& motion, SceneObject& root);

    float Length(int motion) const { return motions[motion].length; }
    /// Whether it goes on changing for ever.
    bool Loops(int motion) const { return motions[motion].loops; }

    /// Notes the present pose as the one to fade from.
    void HoldPose();
    /// Writes the motion's values at that many seconds from its start, `weight` of the way from the held
    /// pose.
    void Pose(int index, float seconds, float weight = 1, const AnimatorParameters* parameters = nullptr);

    /// Raises the events after `from` and up to `to`, until `Interrupt` is called.
    void RaiseEvents(int index, double from, double to);
    void Interrupt() { ++interruptions; }

    /// A time just before `seconds`, from which the events at that very moment are raised too.
    static double JustBefore(double seconds) { return seconds - 1e-6; }

private:
    struct Channel {
        Ref<SceneObject> object;
        std::string property;
        FieldBinding binding;
        bool isAngle = false;
        bool isDisplaced = false;
        bool isDriven = false;
        float rest = 0;
        float held = 0;
        float present = 0;
        float wanted = 0;
    };

    struct BoundCurve {
        int channel;
        const MotionTrack* track;
        const Curve* curve;
    };

    struct BoundEvent {
        float time;
        MethodCall call;
    };

    struct BoundMotion {
        std::vector<BoundCurve> curves;
        std::vector<BoundEvent> events;
        float length = 0;
        bool loops = false;
    };

    void BindTrack(const MotionTrack& track, SceneObject& root, BoundMotion& motion);
    int ChannelOf(SceneObject& object, const std::string& property);
    static void Read(Channel& channel);
    static void Write(Channel& channel, float weight, bool isNewMotion);

    // Deques, because a callback in the middle of a pose may bind another motion.
    std::deque<Channel> channels;
    std::deque<BoundMotion> motions;
    int posedMotion = -1;
    int interruptions = 0;
};

} // namespace Engine
