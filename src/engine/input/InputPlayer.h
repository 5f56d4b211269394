#pragma once

#include "engine/core/Ref.h"
#include "engine/input/ControllerMap.h"

#include <limits>
#include <memory>
#include <optional>
#include <span>

namespace Engine {

class Controller;

/// One pole of an action in this update.
struct ActionState : ButtonState {
    bool repeating = false; ///< Pressed in this update, or repeated by being held.
    float value = 0;        ///< From 0 to 1.
};

/// How a held action repeats.
struct ButtonRepeat {
    float rate = 8;      ///< Times a second.
    float delay = 0.35f; ///< Seconds before the first.
};

/// Somebody who holds controllers and reads them as actions. Whoever has the keyboard also reads the mouse.
/// A button that is already held when its controller or its binding arrives does not go down again.
class InputPlayer final : public Tracked {
public:
    InputPlayer(int id, std::string name);

    int Id() const { return id; }
    const std::string& Name() const { return name; }

    /// An action that does not exist is never pressed.
    ActionState Action(int actionId, Pole pole = Pole::Positive) const;
    /// From -1 to 1: the positive pole less the negative.
    float Axis(int actionId) const;
    bool IsAnyActionHeld() const;

    std::span<const Ref<Controller>> HeldControllers() const { return controllers; }
    bool Has(const Controller& controller) const;
    bool HasKeyboard() const;
    int JoystickCount() const;
    /// Its controller that was in use last, of one type or of any; unset when none has been.
    Ref<Controller> LastActiveController(std::optional<ControllerType> type = {}) const;
    /// Takes the controller from whoever had it. A pad comes with the default maps.
    void AddController(Controller& controller);
    void RemoveController(Controller& controller);
    void StopVibration() const;

    /// The live maps: a change to one takes effect in the next update. The keyboard's and the mouse's are
    /// there also while somebody else has the keyboard.
    std::span<const std::shared_ptr<ControllerMap>> Maps() const { return maps; }
    /// Null when there is none.
    std::shared_ptr<ControllerMap> FindMap(ControllerType type, int controllerId, int category) const;
    /// Takes a copy for that controller, in place of its map of the same category.
    void AddMap(ControllerMap map, int controllerId = 0);

    ButtonRepeat repeat;
    /// For the game's own use: whether somebody has joined as this player.
    bool isPlaying = false;

private:
    friend class InputMapping;

    static constexpr double never = std::numeric_limits<double>::infinity();

    struct PoleState {
        ActionState state;
        bool wasHeld = false;
        double nextRepeat = never;
    };

    static std::size_t IndexOf(int actionId, Pole pole) {
        return 2 * std::size_t(actionId) + (pole == Pole::Negative);
    }

    void AddDefaultMaps(ControllerType type, int controllerId);
    void Step();
    void Read(const ControllerMap& map);
    void Settle(PoleState& pole, double now) const;

    int id;
    std::string name;
    std::vector<Ref<Controller>> controllers;
    std::vector<std::shared_ptr<ControllerMap>> maps;
    std::vector<PoleState> poles;
};

} // namespace Engine
