/*
 * Keeps the process-wide list of developer states, sorted by name as entries are added. `AddScene`
 * wraps a scene in a small state and goes through `Add`, so both share the check for duplicate
 * names.
 */
#include "framework/application/DeveloperStates.h"

#include "engine/scene/Scenes.h"
#include "framework/application/ApplicationState.h"

#include <algorithm>
#include <stdexcept>

namespace Vornhalt::Applications::DeveloperStates {
namespace {

// Filled while the program's constants are made, so before any runtime exists.
std::vector<Entry>& Entries() {
    // Built on the first call, so constants in other files can add entries in whatever order they
    // are initialized.
    static std::vector<Entry> entries;
    return entries;
}

/// Opens its scene and leaves it to run by itself.
class StateDeveloperScene final : public ApplicationState {
public:
    explicit StateDeveloperScene(std::string sceneName) : sceneName(std::move(sceneName)) {}

    void Begin() override { Engine::Scenes::Load(sceneName, Engine::LoadMode::Replace); }

private:
    std::string sceneName;
};

} // namespace

bool AddScene(std::string name, std::string summary, std::string sceneName) {
    return Add(std::move(name), std::move(summary),
               [sceneName] { return std::make_shared<StateDeveloperScene>(sceneName); });
}

bool Add(std::string name, std::string summary, StateFactory make) {
    if (Find(name))
        throw std::logic_error("Two developer states are named " + name);
    std::vector<Entry>& entries = Entries();
    // With "credits" and "tutorial" listed, "intro" goes between them.
    const auto place = std::ranges::upper_bound(entries, name, {}, &Entry::name);
    // Inserting can move the entries, so a pointer from `Find` must not be kept across a later
    // `Add`.
    entries.insert(place, {std::move(name), std::move(summary), std::move(make)});
    return true;
}

const std::vector<Entry>& All() {
    return Entries();
}

const Entry* Find(std::string_view name) {
    const auto found = std::ranges::find(Entries(), name, &Entry::name);
    return found == Entries().end() ? nullptr : &*found;
}

} // namespace Vornhalt::Applications::DeveloperStates
