/*
 * Keeps ready-made copies of templates for reuse instead of creating and destroying them each
 * time. `CreatePool` must come first: it sets up the home object, which holds the free and the
 * used items and is the parent of the free ones. `TakeFreeItem` moves an item from the free list
 * to the used one, growing the pool when it is empty, and `TakeBack` reverses that.
 */
#include "framework/pools/PRPool.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "framework/collections/IListExtensions.h"
#include "framework/extensions/SceneObjectExtensions.h"

namespace Vornhalt::ProgrammableResource {
namespace {

constexpr const char* holderName = "[AttributePools]";

/// Among the parent's children, or without a parent anywhere.
Ref<Engine::SceneObject> FindOrCreate(const std::string& name, Ref<Engine::Transform> parent) {
    if (parent) {
        for (const Ref<Engine::Transform>& child : parent->Children())
            if (child->Name() == name)
                return child->Owner();
    } else if (const auto found = InCommon::SceneObjectExtensions::FindActive(name)) {
        return found;
    }
    return Engine::SceneObject::Create(name, parent);
}

} // namespace

void IPRPool::Describe(Engine::Fields& fields) {
    fields("increaseAmount", increaseAmount);
    fields("poolTemplates", poolTemplates);
    fields("startCount", startCount);
}

// `Create` relies on what is checked here: it picks from the list and dereferences both the
// template and its item component without a test.
void IPRPool::OnValidation(const OperationResultHandler& handler) {
    if (poolTemplates.empty())
        handler({"Must contain atleast one template", false, this});
    for (const Ref<Engine::SceneObject>& itemTemplate : poolTemplates) {
        if (!itemTemplate)
            handler({"Template must not be null", false, this});
        else if (!ItemOf(*itemTemplate))
            handler({"Template does not have component " + Engine::SimpleName(ItemType()), false, this});
    }
}

void IPRPool::CreatePool(Ref<Engine::Transform> placeToLive) {
    // A second call does nothing while the home exists.
    if (poolHome)
        return;
    BeforePoolCreated();
    const Ref<Engine::SceneObject> holder = FindOrCreate(holderName, placeToLive);
    // Pools under the same parent share one holder, and the home is found by name, so two pools of
    // the same name there would share their items. It has to exist before the pool is filled,
    // since new items are created beneath it.
    poolHome = FindOrCreate(Name(), holder->Transform())->GetOrAddComponent<PRPoolHome>();
    IncreasePoolSize(startCount);
    OnPoolCreated();
}

void IPRPool::DestroyHome() {
    if (CheckConsistency())
        Engine::Destroy(poolHome->Owner());
}

void IPRPool::Teardown() {
    if (!CheckConsistency())
        return;
    // Unlike `DestroyHome`, this empties both lists before the home is destroyed.
    poolHome->pool.clear();
    poolHome->inUse.clear();
    Engine::Destroy(poolHome->Owner());
}

bool IPRPool::CheckConsistency() const {
    if (!poolHome)
        Engine::Log::Error("poolHome is null");
    return static_cast<bool>(poolHome);
}

void IPRPool::IncreasePoolSize(int amount) {
    for (int i = 0; i < amount; ++i)
        PutInPool(*Create());
}

Ref<Engine::Component> IPRPool::Create() {
    return ItemOf(*Engine::Instantiate(SelectTemplate(), poolHome->Transform()));
}

Ref<Engine::SceneObject> IPRPool::SelectTemplate() {
    return InCommon::IListExtensions::Random(poolTemplates);
}

void IPRPool::PutInPool(Engine::Component& item) {
    item.Transform().SetParent(poolHome->Transform());
    poolHome->pool.push_back(item);
    // Brand-new items pass through here as well, so the notification also reaches items that were
    // never handed out.
    NotifyReturned(item);
}

Ref<Engine::Component> IPRPool::TakeFreeItem() {
    if (!CheckConsistency())
        return nullptr;
    std::vector<Ref<Engine::Component>>& free = poolHome->pool;
    // With an `increaseAmount` of 5, five items are made, one is handed out and four stay free.
    // The amount must be above 0, or `at` below throws on the empty list.
    if (free.empty())
        IncreasePoolSize(increaseAmount);
    // Items leave at the front and return at the back, so the one that has been free longest goes
    // first.
    const Ref<Engine::Component> item = free.at(0);
    free.erase(free.begin());
    // An entry whose object is gone is dropped from the pool, and the caller receives an unset
    // reference.
    if (item)
        poolHome->inUse.push_back(item);
    else
        Engine::Log::Error("Null reference found in pool{}", Name());
    return item;
}

void IPRPool::TakeBack(Engine::Component& item) {
    if (!CheckConsistency())
        return;
    const Ref<Engine::Component> returned = item;
    // Only an item found among the used ones goes back. Pooling it twice would let two users
    // receive the same object.
    if (std::erase(poolHome->inUse, returned) > 0)
        PutInPool(item);
    else if (std::ranges::count(poolHome->pool, returned) > 0)
        Engine::Log::Warning("trying to re-pool pooled object: {}", item.Name());
    else
        Engine::Log::Error("Foreign object: {}", item.Name());
}

ENGINE_REGISTER(PRPoolHome);

} // namespace Vornhalt::ProgrammableResource
