/*
 * Calls component methods by name and reads such calls from content. A written call is split into
 * target, method and argument, and is checked against the target's components while it is read.
 * Running it lists each component's methods afresh, and the listed wrapper converts the argument's
 * text to the parameter type.
 */
#include "engine/content/MethodCall.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {

bool CallMethod(SceneObject& object, std::string_view method, const Element& argument) {
    bool wasFound = false;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        // A method called earlier in this loop may have destroyed a later component.
        if (!component)
            continue;
        // `listed` points into this list, so the list has to live until the call returns.
        const Fields fields(*component);
        if (const Method* listed = fields.FindMethod(method)) {
            wasFound = true;
            listed->call(argument);
        }
    }
    return wasFound;
}

bool CallMethod(SceneObject& object, std::string_view method, float argument) {
    // The number travels as text, so 0.5 becomes "0.5" and is parsed again as whatever type the
    // method takes.
    const Element written{.name = std::string(method),
                          .text = fmt::to_string(argument),
                          .file = std::make_shared<std::string>(object.Name())};
    return CallMethod(object, method, written);
}

void MethodCall::operator()() const {
    if (target)
        CallMethod(*target, method, argument);
}

void FieldTraits<MethodCall>::Read(MethodCall& call, const Element& element, ContentReader& reader) {
    call = {};
    const std::string_view text = Trim(element.PlainText());
    if (text.empty())
        return;
    const std::size_t colon = text.find(':');
    // The bracket is searched for from the colon on, so one within the path is ignored. In
    // "Door:Open(2.5)" the colon is at 4 and the bracket at 9, which gives the method "Open" and,
    // from position 10, the 14 - 9 - 2 = 3 characters "2.5". A bracket without a closing one at
    // the end fails, and so does the reverse.
    const std::size_t bracket = text.find('(', colon);
    if (colon == 0 || colon == text.npos || (bracket != text.npos) != text.ends_with(')'))
        ContentReader::FailValue(element, "path:Method or path:Method(argument)");

    call.target = ReadValue<Ref<SceneObject>>(element.WithText(text.substr(0, colon)), reader);
    call.method = text.substr(0, bracket).substr(colon + 1);
    call.argument =
        element.WithText(bracket == text.npos ? "" : text.substr(bracket + 1, text.size() - bracket - 2));
    // The target's components must exist by now, which holds in a tree because TreeBuilder adds
    // them all before it reads fields.
    const auto hasMethod = [&](Ref<Component> component) {
        return Fields(*component).FindMethod(call.method) != nullptr;
    };
    if (std::ranges::none_of(call.target->Components(), hasMethod))
        element.Fail(fmt::format("No component of {} has the method {}", call.target->Name(), call.method));
}

void FieldTraits<MethodCall>::Copy(MethodCall& from, MethodCall& to, Cloner& cloner) {
    to = from;
    // The assignment copied the original's target, so the cloner has to replace it afterwards.
    CopyValue(from.target, to.target, cloner);
}

} // namespace Engine
