#pragma once

#include "bake/score/Score.h"
#include "bake/sound/Audio.h"

namespace Bake {

class SoundFont;

/// The finished sound of a score. Frame 0 is tick 0, and every note starts on the frame nearest to its time.
/// A loop is exactly as long as its sections; anything else lasts `Score::ClipSeconds`.
Audio MixDown(const Score& score, SoundFont& font);

/// Cuts off the silence in which an effect ends.
void TrimSilence(Audio& audio);

/// The excerpt of a song that plays while it is selected.
Audio CutPreview(const Score& score, const Audio& song);

} // namespace Bake
