/*
 * Polls the listed keys and raises one shared event for each that went down. The key list and the
 * event live in per-engine state, not in the agent, so keys can be listed before an agent exists.
 * Adding or removing a key or a handler through this class ends in SyncEnabled.
 */
#include "service/core/input/key_listener.hpp"

#include <algorithm>

#include "engine/input/input_system.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace KWO {

namespace {

KeyListener::State& StateOf() { return engine::Engine::current().module_state<KeyListener::State>(); }

void MakeAgent() { KeyListener::CheckAgent(); }

// Enabled exactly while there is someone to tell and something to poll.
void SyncEnabled() {
  const auto agent = KeyListener::agent();
  if (!agent) return;
  const auto& state = StateOf();
  agent->set_enabled(state.on_key_pressed.Count() > 0 && !state.keys_to_check.empty());
}

}  // namespace

Subscription<void(engine::KeyCode)> KeyListener::OnKeyPressed() {
  return {StateOf().on_key_pressed, &MakeAgent, &SyncEnabled};
}

void KeyListener::AddKey(engine::KeyCode key, KeyHandler on_pressed) {
  auto& keys = StateOf().keys_to_check;
  if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
  if (on_pressed) {
    // The subscription makes the agent and syncs it, so only the other branch has to sync by
    // itself.
    OnKeyPressed() += std::move(on_pressed);
  } else {
    SyncEnabled();
  }
}

void KeyListener::RemoveKey(engine::KeyCode key) {
  std::erase(StateOf().keys_to_check, key);
  SyncEnabled();
}

const std::vector<engine::KeyCode>& KeyListener::keys_to_check() { return StateOf().keys_to_check; }

void KeyListener::awake() {
  AgentObject::awake();
  // Picks up the keys and handlers that were already in the state.
  if (IsRegisteredAgent()) SyncEnabled();
}

void KeyListener::update() {
  if (SceneLoaderBase::IsLoadingLevel()) return;
  auto& state = StateOf();
  const auto& input = engine::input();
  // A copy: handlers may add or remove keys while they run.
  const std::vector<engine::KeyCode> keys = state.keys_to_check;
  for (const engine::KeyCode key : keys) {
    // A key that an earlier handler removed is still raised in this pass.
    if (input.key_down(key)) state.on_key_pressed.Invoke(key);
  }
}

}  // namespace KWO
