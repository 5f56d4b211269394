#pragma once

#include "ui/views/View.h"

namespace Vornhalt {

/// A page of the results that the player turns to from the score.
class ResultsPage : public LingeringView {
public:
    using LingeringView::TransitionIn;
    /// After that many unscaled seconds.
    void TransitionIn(float delay);
};

} // namespace Vornhalt
