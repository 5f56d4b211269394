#pragma once

#include "framework/Vocabulary.h"

namespace Engine {
class Fields;
}

namespace Vornhalt {

/// The colours of two lines that are drawn together.
struct ColorPair {
    void Describe(Engine::Fields& fields);

    Color A;
    Color B;
};

} // namespace Vornhalt
