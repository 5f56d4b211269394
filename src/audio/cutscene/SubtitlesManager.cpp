/*
 * Keeps a video's subtitles as a stack with the next one on top and moves through it as the caller
 * reports the time. Loading fills the stack, and each update drops what has ended, then shows the
 * top one once its start has passed. Time is expected to run forward: a dropped subtitle comes
 * back only by loading again.
 */
#include "audio/cutscene/SubtitlesManager.h"

#include "audio/cutscene/FMVDefinition.h"
#include "engine/content/Fields.h"
#include "engine/content/TextAsset.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <ranges>

namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (std::size_t index = 0; index < lines.size(); ++index)
        joined += (index > 0 ? "\n" : "") + lines[index];
    return joined;
}

} // namespace

namespace Vornhalt {

ENGINE_REGISTER(SubtitlesManager);

void SubtitlesManager::Describe(Engine::Fields& fields) {
    fields("labels", labels);
}

void SubtitlesManager::OnValidation(const OperationResultHandler&) {
    AssertTrue(!labels.empty(), "Invalid label length");
    for (const Ref<Engine::Text>& label : labels)
        AssertTrue(label.WasSet(), "Label");
    backgroundImage = GetElement<Engine::Image>("*/Image");
    ClearSubtitles();
}

void SubtitlesManager::ClearSubtitles() {
    subtitleStack.clear();
    ClearDisplay();
}

void SubtitlesManager::ClearDisplay() {
    currentDisplayTime = -1;
    for (const Ref<Engine::Text>& label : labels)
        if (label)
            label->SetString("");
    if (backgroundImage)
        backgroundImage->SetEnabled(false);
}

void SubtitlesManager::LoadSubtitles(const FMVAsset& fmvAsset) {
    ClearSubtitles();
    if (!fmvAsset.subtitles)
        return;
    std::vector<Engine::SubtitleItem> items = Engine::ParseSrt(fmvAsset.subtitles->bytes);
    // Reversed, so that the earliest is at the back, where it can be read and popped without
    // shifting the rest.
    subtitleStack.assign(std::make_move_iterator(items.rbegin()), std::make_move_iterator(items.rend()));
}

void SubtitlesManager::UpdateAndDisplaySubtitles(long time) {
    // A negative start holds the rest back, as it never passes.
    while (!subtitleStack.empty() && subtitleStack.back().endTime < time &&
           subtitleStack.back().startTime >= 0) {
        // After a jump in time this may drop several in one call, including some that were never
        // shown.
        subtitleStack.pop_back();
        ClearDisplay();
    }
    // A display time of 0 or more means the top one is on the labels already, so they are not
    // written again at each update.
    if (subtitleStack.empty() || currentDisplayTime >= 0)
        return;
    const Engine::SubtitleItem& next = subtitleStack.back();
    // The comparison is strict: a subtitle from 1000 to 2000 shows from 1001 and is dropped at
    // 2001.
    if (next.startTime >= time)
        return;
    const std::string shown = JoinLines(next.lines);
    for (const Ref<Engine::Text>& label : labels)
        if (label)
            label->SetString(shown);
    if (backgroundImage)
        backgroundImage->SetEnabled(true);
    currentDisplayTime = next.startTime;
}

} // namespace Vornhalt
