#pragma once

#include "engine/media/Subtitles.h"
#include "framework/validation/PVBehaviour.h"

#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vornhalt {

struct FMVAsset;

/// Shows a video's subtitles at their times, each once, in all its labels at the same time.
class SubtitlesManager final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Empties the labels and forgets the subtitles.
    void ClearSubtitles();
    /// Replaces the subtitles by those of the video. Throws a `MediaError` for text that is not SRT, and then
    /// has none.
    void LoadSubtitles(const FMVAsset& fmvAsset);
    /// `time` is in milliseconds into the video.
    void UpdateAndDisplaySubtitles(long time);

    std::vector<Ref<Engine::Text>> labels;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    /// Empties the labels; the subtitles to come stay.
    void ClearDisplay();

    Ref<Engine::Image> backgroundImage;
    /// The next one last.
    std::vector<Engine::SubtitleItem> subtitleStack;
    /// In milliseconds; -1 while nothing is shown.
    int currentDisplayTime = -1;
};

} // namespace Vornhalt
