#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// Where one copy goes, relative to its parent.
struct TemplatePlace {
    glm::vec3 localPos{0};
    glm::quat rotation = Engine::noRotation;
    /// Its signs are dropped: no copy is mirrored.
    glm::vec3 scale{1};

    void Describe(Engine::Fields& fields);
};

/// A template, and all the places that get a copy of it.
struct TemplateList {
    Ref<Engine::SceneObject> Template;
    std::vector<TemplatePlace> Places;

    void Describe(Engine::Fields& fields);
};

/// Makes many copies of templates under its object when it is created, from a compact list.
class TemplateOptimizer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Uses the list up, so a second call places nothing.
    void Place(Engine::Transform& newParent);

private:
    void OnCreate() override;

    std::vector<TemplateList> templates;
};

/// Has the copies that other objects have yet to make placed under its own.
class TemplateOptimizerManager final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void MoveAllOptimizedTemplatesHere();
};

} // namespace Vornhalt
