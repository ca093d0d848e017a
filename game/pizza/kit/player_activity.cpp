/*
 * Keeps one event per engine, so reporters and listeners share it without knowing each other. Both
 * functions go through the current engine, which must therefore exist.
 */
#include "game/pizza/kit/player_activity.hpp"

#include "engine/core/engine.hpp"

namespace Game::Scripts::Vorlo::PlayerActivity {

namespace {

struct State {
  explicit State(engine::Engine&) {}
  engine::Event<> playerActive;
};

}  // namespace

engine::Event<>& PlayerActive() { return engine::Engine::current().module_state<State>().playerActive; }

void OnPlayerActive() {
  engine::Event<>& event = PlayerActive();
  if (event.has_listeners()) event.raise();
}

}  // namespace Game::Scripts::Vorlo::PlayerActivity
