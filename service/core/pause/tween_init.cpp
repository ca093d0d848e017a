/*
 * Sets up the tweening library and makes running tweens follow the pause service, remembering per
 * engine which ones a pause stopped so that the unpause restarts just those.
 */
#include "service/core/pause/tween_init.hpp"

#include "engine/core/engine.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/settings/awake_static.hpp"
#include "tween/tw.hpp"

namespace KWO::Initialize {

namespace {

TweenInit::State& StateOf() { return engine::Engine::current().module_state<TweenInit::State>(); }

}  // namespace

void TweenInit::InitDefault() {
  AwakeStatic::Done<TweenInit>();
  const bool editor = engine::Engine::current().facts().is_editor();
  engine::tw::init({.log = editor ? engine::tw::LogBehaviour::Verbose : engine::tw::LogBehaviour::ErrorsOnly});
  PauseManager::OnPause() += Function(&TweenInit::OnPause);
}

void TweenInit::OnPause(bool paused) {
  auto& pausedTweens = StateOf().pausedTweens;
  if (paused) {
    // pause_all lists exactly the tweens this call paused, not those paused before.
    std::vector<engine::tw::Tween> pausedNow;
    // When nothing was running the stored list is left alone, so a second pause in a row does not
    // wipe the tweens kept by the first.
    if (engine::tw::pause_all(&pausedNow) > 0) pausedTweens = std::move(pausedNow);
    return;
  }
  if (!pausedTweens) return;
  for (const engine::tw::Tween& tween : *pausedTweens) tween.play();
  // Without this, a second unpause would play the same tweens again.
  pausedTweens.reset();
}

const std::optional<std::vector<engine::tw::Tween>>& TweenInit::pausedTweens() { return StateOf().pausedTweens; }

}  // namespace KWO::Initialize
