/*
 * Expands lists of templates and poses into real copies, normally under the optimizer's own object
 * at creation. The manager can call `Place` on optimizers first, with its own transform as the
 * parent. Whichever call comes first gets the copies, because the list is emptied by it.
 */
#include "framework/components/TemplateOptimizer.h"

#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "framework/math/TransformState.h"

namespace Vornhalt {

ENGINE_REGISTER(TemplateOptimizer);
ENGINE_REGISTER(TemplateOptimizerManager);

void TemplatePlace::Describe(Engine::Fields& fields) {
    fields("localPos", localPos);
    fields("rotation", rotation);
    fields("scale", scale);
}

void TemplateList::Describe(Engine::Fields& fields) {
    fields("Template", Template);
    fields("Places", Places);
}

void TemplateOptimizer::Describe(Engine::Fields& fields) {
    fields("templates", templates);
}

void TemplateOptimizer::OnCreate() {
    Place(Transform());
    SetEnabled(false);
}

void TemplateOptimizer::Place(Engine::Transform& newParent) {
    // The member is emptied before the first copy is made, so a call of `Place` during the loop
    // finds nothing to repeat.
    for (const TemplateList& list : std::exchange(templates, {})) {
        if (!list.Template)
            continue;
        for (const TemplatePlace& place : list.Places) {
            const TransformState pose{place.localPos, glm::abs(place.scale), place.rotation};
            pose.ToTransformLocal(Engine::Instantiate(list.Template, newParent)->Transform());
        }
    }
}

void TemplateOptimizerManager::Describe(Engine::Fields& fields) {
    fields.AddMethod("MoveAllOptimizedTemplatesHere", this,
                     &TemplateOptimizerManager::MoveAllOptimizedTemplatesHere);
}

void TemplateOptimizerManager::MoveAllOptimizedTemplatesHere() {
    // An optimizer whose `OnCreate` has run has an empty list and adds nothing. One on the
    // manager's own object is left out, since it places its copies under this same transform
    // anyway.
    for (const Ref<TemplateOptimizer>& optimizer : Engine::FindAll<TemplateOptimizer>())
        if (&optimizer->Owner() != &Owner())
            optimizer->Place(Transform());
}

} // namespace Vornhalt
