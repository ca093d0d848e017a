/*
 * Makes the animator component known by name: both update modes get a text form, and
 * register_animator_types() registers the component type, then describes its four authored fields
 * through member pointers.
 */
#include "engine/animator/animator_types.hpp"

#include "engine/animator/animator.hpp"
#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/text/enum_table.hpp"

namespace engine {

ENGINE_ENUM_TABLE(AnimatorUpdateMode, {AnimatorUpdateMode::Scaled, "Scaled"},
                  {AnimatorUpdateMode::Unscaled, "Unscaled"})

void register_animator_types() {
  register_component<Animator>({.short_name = "Animator", .full_name = "Engine.Animator", .module = "engine"});
  describe<Animator>()
      .field("controller", &Animator::controller)
      .field("update_mode", &Animator::update_mode)
      .field("speed", &Animator::speed)
      .field("apply_root_motion", &Animator::apply_root_motion);
}

}  // namespace engine
