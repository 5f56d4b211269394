#pragma once

#include "engine/content/ContentReader.h"

namespace Engine {

/// Builds the objects that a scene or template file describes: first the whole tree, with the templates
/// placed in it, and then all fields, so that references can point anywhere. Throws a `ContentError`, and
/// then leaves nothing behind.
class TreeBuilder {
public:
    /// Templates nested deeper than this are taken to contain themselves.
    static constexpr int deepestTemplate = 32;

    /// The scene's roots, in no scene yet.
    static std::vector<Ref<SceneObject>> BuildScene(std::string_view path);
    /// Sets `root` before any field is read, so that a template can refer to itself.
    static void BuildTemplate(const Element& element, Ref<Object>& root);

private:
    struct PendingFields {
        Ref<Component> component;
        const Element* element;
        ContentReader reader;
    };

    void Build(SceneObject& top, const Element& element);
    void Apply(SceneObject& object, const Element& element, SceneObject& top);
    void ApplyTemplate(SceneObject& object, const Element& path);
    void ApplyAttribute(SceneObject& object, const Element& attribute, const Element& element);
    void ApplyComponent(SceneObject& object, const Element& element, SceneObject& top,
                        std::size_t inheritedCount);
    void ReadFields();

    std::vector<PendingFields> pending;
    int templateDepth = 0;
};

} // namespace Engine
