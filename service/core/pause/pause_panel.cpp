/*
 * Ties the panel's visibility to the pause service while it is enabled. User input and application
 * pauses only ask the service for a change; the panel itself moves when the service's event comes
 * back through OnPause. Fullscreen ads suspend that link until they close.
 */
#include "service/core/pause/pause_panel.hpp"

#include "engine/app/screen.hpp"
#include "engine/core/engine.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/input/key_listener.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace KWO {

PausePanel::PausePanel() {
  anim_duration = 0.2F;
  disable_on_overlap_view = true;
}

void PausePanel::on_enable() {
  DialoguePanel::on_enable();
  // A pause may have begun before this panel subscribed, so the present state is applied by hand.
  OnPause(PauseManager::pauseState());
  PauseManager::OnPause() += Bind(this, &PausePanel::OnPause);
  // A pause that came while an ad was on screen left the panel closed.
  AdsInterop::OnFullscreenAdVisibilityChanged() += Bind(this, &PausePanel::OnFullscreenAdVisibilityChanged);
  if (show_on_esc) KeyListener::AddKey(engine::KeyCode::Escape, Bind(this, &PausePanel::OnKey));
}

void PausePanel::on_disable() {
  DialoguePanel::on_disable();
  PauseManager::OnPause() -= Bind(this, &PausePanel::OnPause);
  AdsInterop::OnFullscreenAdVisibilityChanged() -= Bind(this, &PausePanel::OnFullscreenAdVisibilityChanged);
  // A pause still in force is lifted with the panel. The handler was removed above, so this does
  // not call back into OnPause here.
  if (PauseManager::pauseState()) PauseManager::SetPause(false);
  if (show_on_esc) KeyListener::OnKeyPressed() -= Bind(this, &PausePanel::OnKey);
}

void PausePanel::on_application_pause(bool paused) {
  if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::ShowPannel(bool show, bool use_tween) {
  DialoguePanel::ShowPannel(show, use_tween);
  engine::Screen& screen = engine::Engine::current().facts().screen();
  // Read once, before the first change below; a later reading could return the panel's own setting
  // instead of the default.
  if (defaultSleepTimeout == kSleepTimeoutNotRead) defaultSleepTimeout = screen.sleep_timeout();
  if (defaultSleepTimeout == engine::kSleepTimeoutNever) return;
  screen.set_sleep_timeout(show ? engine::kSleepTimeoutNever : defaultSleepTimeout);
}

void PausePanel::OnPause(bool paused) {
  if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(paused, true);
}

void PausePanel::OnKey(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape) PauseManager::TogglePause();
}

void PausePanel::OnFullscreenAdVisibilityChanged(bool visible) {
  // Showing and hiding were both skipped during the ad, so the current state is applied now.
  if (!visible) OnPause(PauseManager::pauseState());
}

}  // namespace KWO
