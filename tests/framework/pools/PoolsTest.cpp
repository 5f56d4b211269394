/*
 * Runs the different object pools through creation, fetching, return and misuse. The pools differ
 * in which item they hand out next and in whether an error is thrown, logged or answered with
 * null, and the tests fix these differences. Items come from the fixture's Make, which records
 * them in order, so a test can tell by index which one it got. Destroying items behind a pool's
 * back is part of several tests, since a reference to a destroyed item turns null.
 */
#include "engine/content/Assets.h"
#include "framework/pools/AdhocDataManager.h"
#include "framework/pools/PRPool.h"
#include "framework/pools/Pool.h"
#include "framework/pools/ProceduralPool.h"
#include "framework/pools/SceneObjectPool.h"
#include "framework/pools/TemporaryObjects.h"
#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

using Engine::Log::Level;
using testing::ElementsAre;
using testing::ThrowsMessage;

struct PooledItem final : Engine::Component {
    void Dispose() { isDisposed = true; }

    bool isDisposed = false;
};
ENGINE_REGISTER(PooledItem);

// The two hooks tie activity to use: an item is switched on when fetched and off when returned.
class PooledItemAsset final : public ProgrammableResource::PRPool<PooledItem> {
    void BeforePoolCreated() override {}
    void OnPoolCreated() override {}
    void OnReturnedToPool(PooledItem& item) override { item.Owner().SetActive(false); }
    void OnFetchedFromPool(PooledItem& item) override { item.Owner().SetActive(true); }
};
ENGINE_REGISTER(PooledItemAsset);

class Pools : public Testing::EngineTest {
protected:
    Ref<PooledItem> Make() { return made.emplace_back(Add<PooledItem>()); }

    std::vector<Ref<PooledItem>> made;
};

TEST_F(Pools, KeyedPoolHandsOutTheLatestReturned) {
    Collections::Pool pool;
    std::string trace;
    pool.AddTemplate<PooledItem>(
        nullptr, "key", [&](Ref<PooledItem>, auto&) { trace += "+"; }, [&](Ref<PooledItem>) { trace += "-"; },
        [this](Ref<PooledItem>) { return Make(); }, 3);
    // The three items are all fetched before the first is returned. Returning each at once would
    // give "+-+-+-" and let one item serve three times.
    EXPECT_EQ(trace, "+++---");
    // Returned in the order they were made, the third item is the latest and comes out first.
    EXPECT_EQ(pool.GetOrCreate<PooledItem>("key"), made[2]);
    Engine::DestroyImmediate(made[1]);
    // The destroyed item was next in line and must be skipped.
    EXPECT_EQ(pool.GetOrCreate<PooledItem>("key"), made[0]);

    // A collection belongs to a type and a key together, so the same key with another type finds
    // nothing.
    EXPECT_FALSE(pool.HasPoolCollection<Engine::Transform>("key"));
    pool.RemovePoolCollection<PooledItem>("key");
    EXPECT_FALSE(pool.GetOrCreate<PooledItem>("key"));
    EXPECT_THAT(TakeLog(Level::Error),
                ElementsAre("No CreateFunction, is the pool setup for this type and id? PooledItem"));
}

TEST_F(Pools, ProceduralPoolHandsOutTheOldestAndRefusesMisuse) {
    ProceduralPool pool;
    const auto add = [&] {
        pool.AddItemType<PooledItem>(
            "id", [this] { return Make(); }, 2);
    };
    const auto fails = [](const char* message) {
        return ThrowsMessage<std::logic_error>(testing::StrEq(message));
    };
    EXPECT_FALSE(pool.Has<PooledItem>("id"));
    add();
    EXPECT_TRUE(pool.Has<PooledItem>("id"));
    EXPECT_FALSE(pool.Has<PooledItem>("x"));
    EXPECT_EQ(made.size(), 2u);
    // The first item goes out and back in behind the second, which is therefore next.
    pool.Return("id", pool.Get<PooledItem>("id"));
    EXPECT_EQ(pool.Get<PooledItem>("id"), made[1]);

    EXPECT_THAT(add, fails("An item named id of the type PooledItem has already been added."));
    // This item already lies in the pool, so a second return is refused, or it could be handed out
    // twice.
    EXPECT_THAT([&] { pool.Return("id", made[0]); },
                fails("Trying to return an PooledItem that doesn't belong here."));
    EXPECT_THAT([&] { pool.Get<PooledItem>("x"); }, fails("There are no items named x of type: PooledItem"));
    pool.Dispose();
    // The second item is still handed out at this point and is disposed of all the same.
    EXPECT_TRUE(made[0]->isDisposed && made[1]->isDisposed);
    // Disposal forgets the type altogether, hence another message than for an unknown name of a
    // known type.
    EXPECT_THAT([&] { pool.Get<PooledItem>("id"); }, fails("There are no items of type: PooledItem"));
}

TEST_F(Pools, SceneObjectPoolRecyclesByVariantAndSurvivesDestroyedItems) {
    Engine::Transform& container = Engine::SceneObject::Create("Container")->Transform();
    SceneObjectPool<PooledItem> pool;
    pool.variants = {Make(), Make()};
    pool.Setup(container);
    pool.WarmupAll(1);
    const Ref<PooledItem> items[] = {pool.GetOrCreateItem(1), pool.GetOrCreateItem(1),
                                     pool.GetOrCreateItem(1)};
    // Warming up made one item for each of the two variants. The first request used one of them
    // and the other two made new ones, 2 + 2 = 4.
    EXPECT_EQ(container.ChildCount(), 4);

    // Switching an item off is enough to give it up; PoolInactiveObjects then collects it.
    items[0]->Owner().SetActive(false);
    pool.PoolInactiveObjects();
    EXPECT_THAT(pool.WorldInstances(), ElementsAre(items[1], items[2]));
    // The pool still lists this item as being in the world and has to cope with its absence when
    // everything is returned.
    Engine::DestroyImmediate(items[1]->Owner());
    pool.ReturnAllToPool();
    EXPECT_TRUE(pool.WorldInstances().empty());
    EXPECT_FALSE(items[2]->Owner().IsActive());

    // The first item went back before the third, and the one returned earliest is reused.
    EXPECT_EQ(pool.GetOrCreateItem(1), items[0]);
    EXPECT_TRUE(items[0]->Owner().IsActive());
    Engine::DestroyImmediate(items[2]->Owner());
    // The remaining pooled item has been destroyed, so a new one must be made instead of a null
    // being returned.
    EXPECT_TRUE(pool.GetOrCreateItem(1));

    // The pool did not make this item and knows no variant for it, so it warns and keeps nothing.
    pool.ReturnToPool(Make());
    EXPECT_FALSE(pool.HasPooledItem(1));
    EXPECT_THAT(TakeLog(Level::Warning),
                ElementsAre("instanceVariantMap did not contain key Object (PooledItem)"));
}

TEST_F(Pools, AssetPoolGrowsInItsHomeAndReportsWrongReturns) {
    WriteContent("Item.xml", R"(<Object name="Item"><PooledItem/></Object>)");
    WriteContent("Items.xml", R"(<PooledItemAsset startCount="0" poolTemplates="Item"/>)");
    const auto pool = Engine::Assets::Load<PooledItemAsset>("Items");
    // Loading the asset does not create the pool, so fetching gives null and logs that the home is
    // missing.
    EXPECT_FALSE(pool->Fetch());

    pool->CreatePool(nullptr);
    const Ref<PooledItem> item = pool->Fetch();
    EXPECT_TRUE(item->Owner().IsActive());
    EXPECT_EQ(item->Transform().Parent()->Path(), "[AttributePools]/Items");
    // The pool started empty, and a single fetch leaves two items under its home.
    EXPECT_EQ(item->Transform().Parent()->ChildCount(), 2);
    pool->ReturnToPool(*item);
    // The repeated return gives a warning and the foreign item an error, and neither may push the
    // count in use below zero.
    pool->ReturnToPool(*item);
    pool->ReturnToPool(*Make());
    EXPECT_EQ(pool->InUseCount(), 0);
    EXPECT_THAT(TakeLog(Level::Warning),
                ElementsAre(testing::StartsWith("trying to re-pool pooled object: Item")));
    EXPECT_THAT(TakeLog(Level::Error), ElementsAre("poolHome is null", "Foreign object: Object"));

    pool->Teardown();
    Step();
    // Teardown takes the items along, so the reference held here must be null after the step.
    EXPECT_FALSE(pool->Exists() || item);
}

TEST_F(Pools, VisualsFollowTheirData) {
    std::string discarded;
    AdhocDataManager<int, std::string> visuals([](int number) { return std::to_string(number); },
                                               [&](std::string visual) { discarded += visual; });
    visuals.SetData({1, 2, 3, 4});
    visuals.SetData({5, 4, 5, 1});
    // Visuals whose data remain keep their old order, new ones follow, and the repeated 5 gets one
    // visual. Those of 2 and 3 are discarded.
    EXPECT_THAT(std::vector(visuals.begin(), visuals.end()), ElementsAre("1", "4", "5"));
    EXPECT_EQ(discarded, "23");
}

TEST_F(Pools, TemporaryObjectsGoTogether) {
    TemporaryObjects::MakeTemporary(Make()->Owner());
    // The shared parent has to be fetched now, because the item that leads to it is about to be
    // destroyed.
    const Ref<Engine::Transform> root = made[0]->Transform().Parent();
    TemporaryObjects::ClearTemporaryObjects();
    // Clearing destroys the objects but leaves their parent for later use; it takes DestroyRoot to
    // remove that too.
    EXPECT_TRUE(root && !made[0]);
    TemporaryObjects::DestroyRoot();
    EXPECT_FALSE(root);
}

} // namespace
} // namespace Vornhalt
