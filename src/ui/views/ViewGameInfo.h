#pragma once

#include "ui/views/View.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Vornhalt::Tovrask {
class GameSession;
}

namespace Vornhalt {

class UIDifficultySymbol;

/// Names the song that is about to start. It animates also while game time stands still.
class ViewGameInfo final : public LingeringView {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the session's song, and its first player's difficulty.
    void SetGameSession(const Tovrask::GameSession& gameSession);

private:
    using Texts = std::vector<Ref<Engine::Text>>;

    void OnValidation(const OperationResultHandler& handler) override;
    void OnUpdate() override;
    Texts FindTexts(const std::vector<std::string>& paths);

    std::vector<std::string> ArtistElementNames{"*/Artist"};
    std::vector<std::string> SongElementNames{"*/Song"};
    std::vector<std::string> DifficultyElementNames{"*/Difficulty"};
    /// Empty for none.
    std::string DifficultyIconName = "*/DifficultyIcon";

    Texts Artist;
    Texts Song;
    Texts Difficulty;
    Ref<UIDifficultySymbol> DifficultyIcon;
};

} // namespace Vornhalt
