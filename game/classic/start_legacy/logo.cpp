/*
 * Schedules a single delayed scene load from start; the callback captures nothing, so it uses no
 * component state.
 */
#include "game/classic/start_legacy/logo.hpp"

#include "engine/core/engine.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/voice.hpp"

void logo::start() {
  classic::KeepScreenAwake();
  classic::Later(*this, kShowFor, [] { engine::Engine::current().scenes().load(kMenuScene); });
}
