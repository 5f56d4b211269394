/*
 * Reads a controller's states, transitions and behaviours, and evaluates the conditions of
 * transitions. The field readers add to their lists, so repeated elements accumulate, and a state
 * that is written again under the same name is amended. Once all is read, `OnLoaded` checks the
 * states and turns the names of transition targets into indices, which is why a transition can
 * name a state that is written further down.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorParameters.h"
#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace Engine {

ENGINE_REGISTER(AnimatorController);

/// Each `<Go>` adds one.
template <>
struct FieldTraits<std::vector<AnimatorTransition>> {
    static void Read(std::vector<AnimatorTransition>& list, const Element& element, ContentReader& reader) {
        // Makes a missing target an error while the element is still at hand to be reported.
        element.RequiredAttribute("to");
        list.push_back(ReadValue<AnimatorTransition>(element, reader));
    }
};

/// Each child is an asset in place, also one without any field.
template <>
struct FieldTraits<std::vector<Ref<AnimatorBehaviour>>> {
    static void Read(std::vector<Ref<AnimatorBehaviour>>& list, const Element& element, ContentReader&) {
        if (element.children.empty())
            ContentReader::FailValue(element, "a list of elements");
        for (const Element& child : element.children) {
            list.push_back(Assets::FromElement(child).As<AnimatorBehaviour>());
            // The cast yields null for an asset of another kind, which is refused here so that the
            // list holds no null.
            if (!list.back())
                child.Fail(fmt::format("<{}> is not a behaviour of an animator", child.name));
        }
    }
};

/// Each `<State>` adds one, or changes the one of its name: a motion replaces the one that it had.
template <>
struct FieldTraits<std::vector<AnimatorState>> {
    static void Read(std::vector<AnimatorState>& states, const Element& element, ContentReader& reader) {
        const std::string& name = element.RequiredAttribute("name").text;
        const auto found = std::ranges::find(states, name, &AnimatorState::name);
        AnimatorState& state = found == states.end() ? states.emplace_back() : *found;

        // A named clip has its motion copied into the state. An empty `clip`, or tracks of the
        // state's own, clears the old motion first, so that new tracks do not mix with old ones.
        // With neither, the motion stays, and a later element can change just the speed, say.
        const Element* clip = element.Attribute("clip");
        if (clip && !Trim(clip->text).empty())
            state.motion = ReadValue<Ref<AnimationClip>>(*clip)->motion;
        else if (clip || std::ranges::count(element.children, "Track", &Element::name) > 0)
            state.motion = {};

        const Fields fields(state);
        for (const auto* values : {&element.attributes, &element.children})
            for (const Element& value : *values)
                if (&value != clip)
                    reader.ReadField(fields, value, element.name);
        state.nameHash = NameHash(name);
    }
};

// "!x>0.5" gives the parameter "x", the test `Greater`, the value 0.5 and `isNegated`. Without a
// sign, as in "In", the test stays `IsSet` and the value is 0.
AnimatorCondition AnimatorCondition::Parse(std::string_view written) {
    AnimatorCondition condition;
    std::string_view text = Trim(written);
    condition.isNegated = text.starts_with('!');
    text.remove_prefix(condition.isNegated ? 1 : 0);

    const std::size_t sign = text.find_first_of("=><");
    const std::string_view name = Trim(text.substr(0, sign));
    const std::optional<float> value = sign == text.npos ? 0 : ParseNumber<float>(text.substr(sign + 1));
    // A blank or "!" inside the name is refused, so "In Out" and "!!In" both throw.
    if (!value || name.empty() || name.find_first_of(" !") != name.npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a condition", written));
    condition.parameter = NameHash(name);
    condition.value = *value;
    if (sign != text.npos)
        condition.test = text[sign] == '=' ? Test::Equal : text[sign] == '>' ? Test::Greater : Test::Less;
    return condition;
}

bool AnimatorCondition::Holds(const AnimatorParameters& parameters) const {
    const float present = parameters.Get(parameter);
    const bool passes = test == Test::IsSet     ? present != 0
                        : test == Test::Equal   ? present == value
                        : test == Test::Greater ? present > value
                                                : present < value;
    // Negation turns the whole test round: "!x>0.5" holds at exactly 0.5. As a parameter that was
    // never set reads as 0, "!Left" holds from the start.
    return passes != isNegated;
}

void AnimatorTransition::Describe(Fields& fields) {
    fields("to", to);
    fields("when", when);
    fields("after", after);
    fields("fade", fade);
}

void AnimatorState::Describe(Fields& fields) {
    fields("name", name);
    // Lists the motion's fields as the state's own, so tracks can be written directly inside a
    // state.
    motion.Describe(fields);
    fields("speed", speed);
    fields("reverse", reverse);
    fields("Go", transitions);
    fields("behaviours", behaviours);
}

void AnimatorController::Describe(Fields& fields) {
    fields("State", states);
    fields("Go", transitions);
    fields("behaviours", behaviours);
}

// Gives the first match. The index also selects the state's motion in an animator's rig.
std::optional<int> AnimatorController::FindState(int nameHash) const {
    const auto found = std::ranges::find(states, nameHash, &AnimatorState::nameHash);
    return found == states.end() ? std::nullopt : std::optional(static_cast<int>(found - states.begin()));
}

void AnimatorController::OnLoaded() {
    if (states.empty())
        throw std::invalid_argument("A controller needs a state");
    Resolve(transitions);
    for (AnimatorState& state : states) {
        // Written as a negation so that NaN is refused too. `Animator` divides by this speed when
        // it carries time over to the next state.
        if (!(state.speed > 0))
            throw std::invalid_argument(fmt::format("The speed of \"{}\" must be above 0", state.name));
        Resolve(state.transitions);
    }
}

void AnimatorController::Resolve(std::vector<AnimatorTransition>& list) const {
    for (AnimatorTransition& transition : list) {
        const std::optional<int> target = FindState(NameHash(transition.to));
        if (!target)
            throw std::invalid_argument(fmt::format("There is no state \"{}\" to go to", transition.to));
        // An index holds only while the order of `states` is unchanged; moving or removing states
        // would need another `Resolve`.
        transition.target = *target;
    }
}

} // namespace Engine
