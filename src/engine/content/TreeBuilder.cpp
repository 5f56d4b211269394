/*
 * Turns a scene or template element into a tree of objects in two passes. `Apply` walks the
 * elements, creating objects and components and expanding templates in place, while each
 * component's fields are queued in `pending`. `ReadFields` then works through the queue, once the
 * whole tree stands. `Build` runs both passes and destroys the tree if either throws. Each builder
 * serves a single build, and the queue holds pointers to elements, which must stay valid until the
 * second pass is over.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>
#include <unordered_set>

namespace Engine {

std::vector<Ref<SceneObject>> TreeBuilder::BuildScene(std::string_view path) {
    const Element& scene = Element::Load(path);
    if (scene.name != "Scene" || !scene.attributes.empty())
        scene.Fail("The root of a scene is a plain <Scene>");
    for (const Element& child : scene.children)
        if (child.name != "Object")
            child.Fail("A scene holds only <Object> elements");

    // The roots are built under a temporary holder, so that a failure can destroy them all at
    // once.
    const Ref<SceneObject> top = SceneObject::CreateTemplate("");
    TreeBuilder().Build(*top, scene);
    std::vector<Ref<SceneObject>> roots;
    // Detaching shortens the list of children, so the next root is always child 0 and the file's
    // order is kept.
    while (top->Transform().ChildCount() > 0) {
        Transform& root = top->Transform().Child(0);
        root.SetParent(nullptr, Keep::LocalPose);
        roots.emplace_back(root.Owner());
    }
    // The holder goes last, when no root hangs from it any more.
    DestroyImmediate(top);
    return roots;
}

void TreeBuilder::BuildTemplate(const Element& element, Ref<Object>& root) {
    // The object is first named after its file, so "Enemies/Orc.xml" gives "Orc". A name attribute
    // on the element replaces that later.
    const Ref<SceneObject> top = SceneObject::CreateTemplate(std::filesystem::path(*element.file).stem());
    root = top;
    TreeBuilder().Build(*top, element);
}

void TreeBuilder::Build(SceneObject& top, const Element& element) {
    try {
        Apply(top, element, top);
        ReadFields();
    } catch (...) {
        DestroyImmediate(top);
        throw;
    }
}

void TreeBuilder::Apply(SceneObject& object, const Element& element, SceneObject& top) {
    if (!Trim(element.text).empty())
        element.Fail(fmt::format("<{}> takes no text", element.name));
    // The template goes first so that the element's own attributes and children are laid over what
    // it brought.
    if (const Element* path = element.Attribute("template"))
        ApplyTemplate(object, *path);
    for (const Element& attribute : element.attributes)
        ApplyAttribute(object, attribute, element);

    // Components up to this count were there before the element's own children. Only these can be
    // overridden, so naming a kind twice that was not inherited adds two components.
    const std::size_t inheritedCount = object.Components().size();
    for (const Element& child : element.children) {
        if (child.name == "Object") {
            const Ref<SceneObject> added = SceneObject::Create("Object", object.Transform());
            // Set before the child is applied, so that its own layer attribute can still change
            // it.
            added->layer = object.layer;
            Apply(*added, child, top);
        } else if (child.name == "Override") {
            const Element& path = child.RequiredAttribute("path");
            const Ref<Transform> target = object.Transform().Find(path.text);
            if (!target)
                path.Fail(fmt::format("There is no object \"{}\" in {}", path.text, object.Name()));
            Apply(target->Owner(), child, top);
        } else {
            ApplyComponent(object, child, top, inheritedCount);
        }
    }
}

void TreeBuilder::ApplyTemplate(SceneObject& object, const Element& path) {
    const Element* root = Assets::FindElement(ContentReader::FullPath(path, path.text));
    if (!root || root->name != "Object")
        path.Fail(fmt::format("There is no template \"{}\"", path.text));
    // Depth counts nesting only, as it falls again after each template: 32 levels pass and the
    // 33rd fails. Using one template many times side by side is no problem.
    if (++templateDepth > deepestTemplate)
        path.Fail("The template contains itself");
    // The object is passed as its own top, so readers made within the template get the template's
    // root and not that of the surrounding tree.
    Apply(object, *root, object);
    --templateDepth;
}

void TreeBuilder::ApplyAttribute(SceneObject& object, const Element& attribute, const Element& element) {
    const std::string& name = attribute.name;
    if (name == "name") {
        object.SetName(attribute.text);
    } else if (name == "tag") {
        object.tag = attribute.text;
    } else if (name == "active") {
        object.SetActive(ReadValue<bool>(attribute));
    } else if (name == "layer") {
        const std::optional<int> layer = Layers::Find(attribute.text);
        if (!layer)
            ContentReader::FailValue(attribute, "a layer of Project.xml");
        // Children are on their parent's layer unless they name another, also those that a template brought.
        const int previous = object.layer;
        // With the object and one child on layer 0 and another child on layer 3, naming layer 2
        // moves the first two and leaves the third.
        for (const Ref<Transform>& member : object.GetComponentsInChildren<Transform>(Inactive::Include))
            if (member->Owner().layer == previous)
                member->Owner().layer = *layer;
    } else if (name != "template" && (name != "path" || element.name != "Override")) {
        ContentReader().ReadField(Fields(object.Transform()), attribute, element.name);
    }
}

void TreeBuilder::ApplyComponent(SceneObject& object, const Element& element, SceneObject& top,
                                 std::size_t inheritedCount) {
    const TypeInfo* type = TypeInfo::Find(element.name);
    if (!type || !type->isComponent)
        element.Fail(fmt::format("<{}> is not a kind of component", element.name));

    // Naming a component that a template brought overrides its fields.
    const auto inherited = object.Components().first(inheritedCount);
    // If the template brought several components of this kind, the first one is overridden.
    const auto match = std::ranges::find(inherited, type, [](Ref<Component> held) { return &held->Type(); });
    const Ref<Component> component = match != inherited.end() ? *match : object.AddComponent(*type);
    // Applied right away, which is why `ReadFields` passes "enabled" separately to the reader.
    if (const Element* enabled = element.Attribute("enabled"))
        component->SetEnabled(ReadValue<bool>(*enabled));
    pending.push_back({component, &element, ContentReader(object, top)});
}

void TreeBuilder::ReadFields() {
    // Queue order matters: a template's entries were queued before those that override them, so
    // the overriding values are written last.
    for (auto& [component, element, reader] : pending)
        reader.ReadObject(*component, *element, {"enabled"});

    // An overridden component is queued more than once but must finish loading once, and only
    // after all fields of all components are read.
    std::unordered_set<Ref<Component>> finished;
    for (const PendingFields& entry : pending)
        if (finished.insert(entry.component).second)
            ContentReader::FinishLoading(*entry.component, *entry.element);
}

} // namespace Engine
