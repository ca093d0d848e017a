/*
 * Registers the sandbox components under their names and describes the public fields of those that
 * have them. Each described type is registered first and described right after. A new component
 * here needs its own register_component call, and a describe call if its fields are to be known by
 * name.
 */
#include "engine/sandbox/sandbox_types.hpp"

#include <string>

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/sandbox/callback_logger.hpp"
#include "engine/sandbox/drag_to_pointer.hpp"
#include "engine/sandbox/overlay_probe.hpp"
#include "engine/sandbox/sandbox_rig.hpp"
#include "engine/sandbox/tip_on_click.hpp"

namespace engine::sandbox {

namespace {

// For "TipOnClick" the full name is "Engine.Sandbox.TipOnClick".
TypeDescription sandbox_type(const std::string& name) {
  return {.short_name = name, .full_name = "Engine.Sandbox." + name, .module = "engine"};
}

}  // namespace

void register_sandbox_types() {
  register_component<CallbackLogger>(sandbox_type("CallbackLogger"));
  register_component<DragToPointer>(sandbox_type("DragToPointer"));
  register_component<TipOnClick>(sandbox_type("TipOnClick"));
  // Only the settings are described; the running state in target_ and turned_ stays out.
  describe<TipOnClick>()
      .field("target", &TipOnClick::target)
      .field("angle", &TipOnClick::angle).field("duration", &TipOnClick::duration);
  register_component<SandboxRig>(sandbox_type("SandboxRig"));
  describe<SandboxRig>().field("view_size", &SandboxRig::view_size);
  register_component<OverlayProbe>(sandbox_type("OverlayProbe"));
  describe<OverlayProbe>()
      .field("button_rect", &OverlayProbe::button_rect)
      .field("button_text", &OverlayProbe::button_text)
      .field("label_rect", &OverlayProbe::label_rect)
      .field("label_text", &OverlayProbe::label_text);
}

}  // namespace engine::sandbox
