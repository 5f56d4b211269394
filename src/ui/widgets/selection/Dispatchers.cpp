#include "ui/widgets/selection/Dispatchers.h"

namespace Vornhalt {

ENGINE_REGISTER(SelectDispatcher);
ENGINE_REGISTER(CancelDispatcher);

} // namespace Vornhalt
