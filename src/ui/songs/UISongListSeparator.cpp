/*
 * Fills a song list heading with its label and a row of progress icons, which are instantiated
 * from three templates under one grid. Both forms of `SetProgress` empty that grid before anything
 * else, so a heading can be filled again and again. The elements they write to are found in
 * validation, which has to come first.
 */
#include "ui/songs/UISongListSeparator.h"

#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "framework/extensions/TransformExtensions.h"
#include "services/progression/ProgressionModule.h"

namespace Vornhalt {

ENGINE_REGISTER(UISongListSeparator);

void UISongListSeparator::Describe(Engine::Fields& fields) {
    fields("ProgressLevelIconTemplate", ProgressLevelIconTemplate);
    fields("ProgressCutsceneIconTemplate", ProgressCutsceneIconTemplate);
    fields("ProgressDoneIconTemplate", ProgressDoneIconTemplate);
}

void UISongListSeparator::SetLabel(std::string_view text) {
    label->SetString(text);
}

void UISongListSeparator::SetProgress(bool prevWorldIsLocked) {
    clearedProgress->SetString("");
    InCommon::TransformExtensions::DestroyAllChildren(*progressGrid);
    clearUnlock->Owner().SetActive(prevWorldIsLocked);
}

// With steps of 10, rewards at 20 and 30 and a progress of 10, the icons are done, cutscene,
// cutscene: step 10 is reached, while 20 and 30 lie ahead and each meet a reward. The note and the
// cleared text are left as they were.
void UISongListSeparator::SetProgress(int userProgress, std::span<const int> rewards) {
    constexpr int stepSize = Modules::ProgressionModules::ProgressionModule::ProgressionPointsPerLevel;
    InCommon::TransformExtensions::DestroyAllChildren(*progressGrid);
    if (rewards.empty() || userProgress >= rewards.back())
        return;

    for (int step = stepSize; !rewards.empty(); step += stepSize) {
        const bool isReward = step >= rewards.front();
        const Ref<Engine::SceneObject> ahead =
            isReward ? ProgressCutsceneIconTemplate : ProgressLevelIconTemplate;
        Engine::Instantiate(step <= userProgress ? ProgressDoneIconTemplate : ahead, progressGrid);
        // Only the local span shrinks, by one reward a step, and the loop ends when it is empty.
        if (isReward)
            rewards = rewards.subspan(1);
    }
}

void UISongListSeparator::OnValidation(const OperationResultHandler&) {
    label = GetElement<Engine::Text>("*/Label");
    progressGrid = FindTransform("*/ProgressIcons");
    clearedProgress = GetElement<Engine::Text>("*/ClearedProgress");
    clearUnlock = FindTransform("*/ClearUnlock");
}

} // namespace Vornhalt
