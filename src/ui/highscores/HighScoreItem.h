#pragma once

#include "framework/validation/PVBehaviour.h"
#include "services/highscores/HighScoreEntry.h"

namespace Engine {
class Text;
}

namespace Vornhalt {

/// A row of a highscore list.
class HighScoreItem final : public PVBehaviour {
public:
    /// What a list shows until its board has arrived.
    static HighScoreRows LoadingRows();

    void SetData(const HighScoreEntry& entry);
    /// The player's own row stands out.
    void SetIsOwn(bool isOwn);

private:
    void OnValidation(const OperationResultHandler& handler) override;

    Ref<Engine::Text> textName;
    Ref<Engine::Text> textScore;
    Ref<Engine::Text> textRank;
    Ref<Engine::Text> textPercentage;
};

} // namespace Vornhalt
