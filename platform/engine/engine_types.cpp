/*
 * Enters the engine's own component types in the registries with one call: Transform is registered
 * directly, and the audio, render, animation, UI and animator types through the functions of their
 * modules.
 */
#include "engine/engine_types.hpp"

#include "engine/animator/animation_loaders.hpp"
#include "engine/animator/animator_types.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/registration.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/render_types.hpp"
#include "engine/ui/ui_types.hpp"

namespace engine {

void register_engine_types() {
  register_component<Transform>({.short_name = "Transform", .full_name = "Engine.Transform", .module = "engine"});
  register_audio_types();
  register_render_types();
  register_animation_module();
  ui::register_ui_types();
  register_animator_types();
}

}  // namespace engine
