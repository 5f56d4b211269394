#pragma once

#include "engine/input/Controllers.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputPlayer.h"

namespace Engine {

/// The players and their actions. It is ready, and has players, from the creation of an `InputManager` on.
class InputMapping {
public:
    static constexpr int gamePlayerCount = 4;
    static constexpr int systemPlayerId = 9999999;

    static InputMapping& Current();

    bool IsReady() const { return !players.empty(); }
    Event<> onReady;

    /// The system player, who starts with the keyboard, then the game players.
    std::span<const Ref<InputPlayer>> AllPlayers() const { return players; }
    /// Those with the ids 0 to 3.
    std::span<const Ref<InputPlayer>> GamePlayers() const { return AllPlayers().subspan(IsReady()); }
    /// Unset when there is none.
    Ref<InputPlayer> Player(int id) const;
    Ref<InputPlayer> SystemPlayer() const { return Player(systemPlayerId); }

    /// Null when there is none.
    const InputAction* FindAction(int id) const;
    const InputAction* FindAction(std::string_view name) const;

    /// As authored, whatever has been rebound since. All pads share one layout.
    std::span<const ControllerMap> DefaultMaps() const { return defaultMaps; }
    /// Null when nothing of the category is bound on that type of controller.
    const ControllerMap* DefaultMap(ControllerType type, int category) const;

    /// Throws a `std::logic_error` when it is ready already.
    void Start(std::vector<InputAction> authoredActions, ButtonRepeat repeat);
    /// Driven by the input system.
    void Step();

private:
    template <class Element>
    void BindByDefault(const InputAction& action, Pole pole, ControllerType type,
                       const std::vector<Element>& elements);
    void AddPlayer(int id, std::string name, ButtonRepeat repeat);

    std::vector<InputAction> actions;
    std::vector<ControllerMap> defaultMaps;
    std::deque<InputPlayer> playerStorage;
    std::vector<Ref<InputPlayer>> players;
};

} // namespace Engine
