/*
 * Looks up and changes the bindings of one controller type, and carries them to XML and back. Both
 * directions take the names of elements from the same table, picked by the controller type, so a
 * map is read with the names it was written with. Numbers stand for actions and the category.
 */
#include "engine/input/ControllerMap.h"

#include "engine/content/Fields.h"
#include "engine/host/HostEvent.h"
#include "engine/input/Key.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {
namespace {

const EnumTable& ElementNames(ControllerType type) {
    if (type == ControllerType::Keyboard)
        return EnumTable::Of<Key>();
    return type == ControllerType::Mouse ? EnumTable::Of<MouseButton>() : EnumTable::Of<PadElement>();
}

/// Stricter than a field, which may also be any number.
int ReadNamed(const Element& element, std::string_view attributeName, const EnumTable& names) {
    // The match is exact, including case. `Fail` must not return, for the last line would then
    // read past the table's end.
    const Element& attribute = element.RequiredAttribute(attributeName);
    const auto entry = std::ranges::find(names.Entries(), attribute.text, &EnumTable::Entry::name);
    if (entry == names.Entries().end())
        attribute.Fail(fmt::format("There is no {} \"{}\"", attributeName, attribute.text));
    return entry->value;
}

void ExpectName(const Element& element, std::string_view name) {
    if (element.name != name)
        element.Fail(fmt::format("<{}> stands where <{}> should", element.name, name));
}

} // namespace

// The pointer leads into `bindings`, so a `Rebind` that adds an entry may leave it dangling. Of
// several entries for the same action and pole, the first counts.
const Binding* ControllerMap::Find(int actionId, Pole pole) const {
    const auto found = std::ranges::find_if(bindings, [&](const Binding& binding) {
        return binding.actionId == actionId && binding.pole == pole;
    });
    return found != bindings.end() ? &*found : nullptr;
}

// Replaces in place, which keeps the order of the bindings; an action's two poles are separate
// entries.
void ControllerMap::Rebind(const Binding& binding) {
    if (const Binding* old = Find(binding.actionId, binding.pole))
        bindings[old - bindings.data()] = binding;
    else
        bindings.push_back(binding);
}

std::string ControllerMap::ElementName(int element) const {
    return ElementNames(controllerType).NameOf(element);
}

// Nothing is escaped, since only numbers and names from the enum tables are put in.
std::string ControllerMap::ToXml() const {
    std::string xml =
        fmt::format(R"(<ControllerMap controller="{}" category="{}">)", EnumName(controllerType), category);
    for (const Binding& binding : bindings)
        xml += fmt::format(R"(<Binding action="{}" pole="{}" element="{}"/>)", binding.actionId,
                           EnumName(binding.pole), ElementName(binding.element));
    return xml + "</ControllerMap>";
}

ControllerMap ControllerMap::FromXml(std::string_view xml) {
    const Element root = Element::Parse(xml, "controller map");
    ExpectName(root, "ControllerMap");
    // The type has to be known before the bindings are read, for it decides which element names
    // are valid: a mouse map accepts only names of `MouseButton`.
    ControllerMap map{.controllerType = static_cast<ControllerType>(
                          ReadNamed(root, "controller", EnumTable::Of<ControllerType>())),
                      .category = ReadValue<int>(root.RequiredAttribute("category"))};
    for (const Element& child : root.children) {
        ExpectName(child, "Binding");
        map.bindings.push_back({ReadValue<int>(child.RequiredAttribute("action")),
                                static_cast<Pole>(ReadNamed(child, "pole", EnumTable::Of<Pole>())),
                                ReadNamed(child, "element", ElementNames(map.controllerType))});
    }
    return map;
}

} // namespace Engine
