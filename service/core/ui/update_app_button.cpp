/*
 * Switches its own object off in awake; nothing here reactivates it.
 */
#include "service/core/ui/update_app_button.hpp"

#include "engine/core/scene_object.hpp"

namespace KWO {

void UpdateAppButton::awake() { object().set_active(false); }

}  // namespace KWO
