#pragma once

#include "framework/Vocabulary.h"
#include "gameplay/chart/Difficulty.h"
#include "input/PlayerInput.h"

#include <array>
#include <memory>
#include <string>

namespace Vornhalt {

class PlayerGameSession;

/// One joined player.
class PlayerSetting : public Engine::Tracked {
public:
    /// By slot.
    static constexpr std::array colors{Color::blue, Color::red, Color::green, Color::magenta};

    explicit PlayerSetting(int playerIndex);
    /// Lets go of its player of the input mapping.
    void Cleanup() { input.Cleanup(); }

    /// The platform's colour for the slot.
    Color PlayerColor() const;
    /// The platform's name for the player, numbered from the second slot on.
    std::string MultiplayerName() const;

    void SetDifficulty(Difficulty difficulty);
    /// Steps down (-1) or up (1) through the mode's difficulties, of which single player has no Beginner;
    /// false at either end.
    bool ChangeDifficulty(int direction, bool isSingleplayer);

    std::string ToString() const;

    /// Its place in `GameSession::Players`.
    int playerIndex;
    PlayerInput input{*this};
    std::shared_ptr<PlayerGameSession> playerGameSession;
};

} // namespace Vornhalt
