#include "engine/ui/Button.h"

namespace Velk {

VELK_COMPONENT(Button);

} // namespace Velk
