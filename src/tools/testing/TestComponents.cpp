/*
 * Small components for trying out one feature each in a scene: an animator trigger on a key, a box
 * and sphere overlap, a scrolling list, a run along a chunk's spline and a position marker. They
 * share no state. Most act in OnUpdate on the references set in their fields; the list is built
 * once, in OnStart.
 */
#include "tools/testing/TestComponents.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/DebugDraw.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "framework/extensions/ColliderExtensions.h"
#include "input/RemapInputHelper.h"
#include "ui/widgets/list/UIList.h"
#include "ui/widgets/list/UIScrollableElement.h"
#include "world/track/chunks/ChunkController.h"

#include <numeric>

namespace Vornhalt {

ENGINE_REGISTER(TestAnimatorTrigger);
ENGINE_REGISTER(TestOverlap);
ENGINE_REGISTER(TestScrollable);
ENGINE_REGISTER(script);
ENGINE_REGISTER(Placement);
ENGINE_REGISTER(Sandbox);

void TestAnimatorTrigger::Describe(Engine::Fields& fields) {
    fields("key", key);
    fields("animator", animator);
    fields("TriggerName", TriggerName);
}

void TestAnimatorTrigger::OnUpdate() {
    if (animator && Engine::Input::State(key).down)
        animator->SetTrigger(TriggerName.c_str());
}

void TestOverlap::Describe(Engine::Fields& fields) {
    fields("sphere", sphere);
    fields("box", box);
}

void TestOverlap::OnUpdate() {
    if (!sphere || !box)
        return;
    // The sphere is drawn from the values that the overlap test reports, so the picture shows what
    // was tested.
    const ColliderExtensions::DebugOverlap overlap = ColliderExtensions::OverlapsDebug(*box, *sphere);
    Engine::DebugDraw::WireSphere(overlap.spherePos, overlap.sphereRadius, Engine::Color::yellow);
    // Centre and size are the box's local ones; the matrix brings them into the world, so a turned
    // or scaled box is drawn as it stands. Green means overlap.
    Engine::DebugDraw::WireCube(box->center, box->size,
                                overlap.overlaps ? Engine::Color::green : Engine::Color::red,
                                box->Transform().LocalToWorld());
}

void TestScrollable::Describe(Engine::Fields& fields) {
    fields("eventSystem", eventSystem);
}

void TestScrollable::OnStart() {
    constexpr int rowCount = 30;
    list = Owner().GetComponentInChildren<UIList>();
    scrollContent = Owner().GetComponentInChildren<UIScrollableElement>();
    std::vector<int> numbers(rowCount);
    std::iota(numbers.begin(), numbers.end(), 1);
    // Fills the list with the numbers 1 to 30 as text. The second callback does nothing on purpose
    // of the test; the third scrolls the row it is given into view.
    list->Populate<int>(
        numbers,
        [](const int& number, Engine::Button& row) {
            row.Owner().GetComponentInChildren<Engine::Text>()->SetString(std::to_string(number));
        },
        {this, [](const int&, Engine::Button&) {}},
        {this, [this](const int&, Engine::Button& row) { scrollContent->ScrollToButton(row); }});
    // Without its rows the column would not know what to scroll to.
    std::vector<Ref<Engine::SceneObject>> rows;
    // Read only after Populate, which makes the buttons.
    for (const Ref<Engine::Button>& row : list->Buttons())
        rows.emplace_back(row->Owner());
    scrollContent->Initialize(rows);
    Engine::EventSystem::SetCurrent(eventSystem);
    // Guarded because front() on an empty list is undefined.
    if (!list->Buttons().empty())
        RemapInputHelper::SetCurrentSelectedSceneObject(list->Buttons().front()->Owner());
}

void script::Describe(Engine::Fields& fields) {
    fields("start", start);
    fields("speed", speed);
    fields("controller", controller);
    fields("current", current);
}

void script::OnUpdate() {
    if (!start || !controller)
        return;
    const Level::ImprovedSplineLengthData length = controller->GetChunkLocalSplineLength();
    // Taken before current advances, so the first update shows the starting distance itself.
    const std::optional<Level::ImprovedSplineData> pose =
        Level::ChunkControllerDebug::GetSplinePositionAndRotationData(*controller, current, length);
    current += Engine::Time::Delta() * speed;
    // Without a pose the object stays where it is, but the distance still grows, so it can move on
    // later.
    if (pose)
        Transform().SetPosition(pose->Position);
    // Starts over one unit before the end: on a spline of length 50, a distance of 49.2 goes back
    // to 0.
    if (current > length.TotalLength - 1)
        current = 0;
}

// Drawn anew in every update, so the marker follows the object when it is moved.
void Placement::OnUpdate() {
    constexpr float radius = 0.5f;
    Engine::DebugDraw::Sphere(Transform().Position(), radius, Engine::Color::white);
}

} // namespace Vornhalt
