/*
 * Registers the Sliceable component under a short and a full name in the "engine" module.
 */
#include "engine/cutter/cutter_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/cutter/sliceable.hpp"

namespace engine {

void register_cutter_types() {
  register_component<Sliceable>({.short_name = "Sliceable", .full_name = "Engine.Sliceable", .module = "engine"});
}

}  // namespace engine
