#include "service/core/scenes/warning_panel.hpp"

namespace KWO {

void WarningPanel::ShowNoConnection(bool /*layer_above_fade*/, bool /*isOrderedView*/) { CheckAgent(kTemplate); }

}  // namespace KWO
