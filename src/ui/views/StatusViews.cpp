/*
 * Fills the notices about loading, saving and lost controllers. A notice's buttons only note the
 * answer, which waits until it is taken or the notice is enabled again. The texts come from the
 * session's strings, with a file put in place of "{0}".
 */
#include "ui/views/StatusViews.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/PlayerSetting.h"
#include "framework/application/ApplicationSession.h"
#include "services/saves/SaveObstacle.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt {

ENGINE_REGISTER(ViewGameStart);
ENGINE_REGISTER(ViewLoadFailed);
ENGINE_REGISTER(ViewSaveFailed);
ENGINE_REGISTER(ViewControllerDisconnected);

void ViewNotice::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    for (const auto& [path, answer] : {std::pair{"*/Ok", Answer::Ok}, std::pair{"*/Cancel", Answer::Cancel}})
        if (const Ref<ButtonWithEvents> button = GetElement<ButtonWithEvents>(path)) {
            // Should validation run again, the earlier handler is dropped, so that this view has
            // just one on each button.
            button->onClick.RemoveAll(this);
            // There is room for one answer, so a later tap replaces one that has not been taken
            // yet.
            button->onClick.Add(this, [this, answer] { tapped = answer; });
        }
}

void ViewLoadFailed::TellWhereKept(const std::string& file) {
    const std::string text = ApplicationSession::Current().GetString("menu.loadfailed.text");
    GetElement<Engine::Text>("*/Paragraph")->SetString(Engine::ReplaceAll(text, "{0}", file));
}

void ViewSaveFailed::TellWhy(const std::optional<Tovrask::SaveObstacle>& obstacle) {
    using Kind = Tovrask::SaveObstacle::Kind;
    // Without an obstacle the general text is used. Any kind other than the two named here falls
    // through to the text for a denied save.
    const std::string_view textId = !obstacle                               ? "menu.savefailed.text"
                                    : obstacle->kind == Kind::NotAPlainFile ? "menu.savefailed.notafile"
                                    : obstacle->kind == Kind::AnothersFile  ? "menu.savefailed.others"
                                                                            : "menu.savefailed.denied";
    const std::string text = ApplicationSession::Current().GetString(textId);
    GetElement<Engine::Text>("*/Paragraph")
        ->SetString(obstacle ? Engine::ReplaceAll(text, "{0}", obstacle->file.string()) : text);
}

void ViewControllerDisconnected::UpdateState(const std::vector<std::shared_ptr<PlayerSetting>>& players) {
    // An empty list picks the last layout too, but then no slot is below the number of players and
    // every marker goes dark. `OnEnable` relies on that to start blank. With two players and the
    // second disconnected, only slot 1 of layout 1 is shown.
    const std::size_t activeLayout = players.size() == 1 ? 0 : players.size() == 2 ? 1 : 2;
    for (std::size_t layout = 0; layout < layouts.size(); ++layout)
        for (std::size_t slot = 0; slot < layouts[layout].size(); ++slot)
            layouts[layout][slot]->Owner().SetActive(layout == activeLayout && slot < players.size() &&
                                                     !players[slot]->input.IsConnected());
}

void ViewControllerDisconnected::OnValidation(const OperationResultHandler&) {
    // Starting afresh keeps a repeated validation from adding the layouts twice, which would shift
    // nothing but leave doubles behind the first three.
    layouts.clear();
    for (const Ref<Engine::Transform>& layout : Transform().Children())
        layouts.emplace_back(layout->Children().begin(), layout->Children().end());
}

} // namespace Vornhalt
