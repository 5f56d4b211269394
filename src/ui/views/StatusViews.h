#pragma once

#include "ui/views/View.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vornhalt {

class PlayerSetting;

namespace Tovrask {
struct SaveObstacle;
}

class ViewGameStart final : public View {};

/// Something has gone wrong, and the player answers with OK or Cancel: by those actions, which the state
/// reads, or by a tap on the answer, its "Ok" or "Cancel" button, which the notice keeps for the state.
class ViewNotice : public View {
public:
    enum class Answer { None, Ok, Cancel };

    /// The answer tapped since the last call, which it then forgets.
    Answer TakeTappedAnswer() { return std::exchange(tapped, Answer::None); }

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnEnable() override { tapped = Answer::None; }

    Answer tapped = Answer::None;
};

/// Tells the player that the saved game could not be read, and where the file is kept.
class ViewLoadFailed final : public ViewNotice {
public:
    void TellWhereKept(const std::string& file);
};
/// Tells the player that the progress could not be written, and why where it is known.
class ViewSaveFailed final : public ViewNotice {
public:
    /// Names what stopped the save, which the player is to put right; without it, what is most often at
    /// fault, a full storage.
    void TellWhy(const std::optional<Tovrask::SaveObstacle>& obstacle);
};

/// Marks the players who have lost their controller. Its children are the layouts for one, two and more
/// players, and theirs are the markers.
class ViewControllerDisconnected final : public PVBehaviour {
public:
    void UpdateState(const std::vector<std::shared_ptr<PlayerSetting>>& players);

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnEnable() override { UpdateState({}); }

    std::vector<std::vector<Ref<Engine::Transform>>> layouts;
};

} // namespace Vornhalt
