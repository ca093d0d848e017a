#include "service/core/ads/ads_interop.hpp"

#include "engine/core/engine.hpp"

namespace KWO {

namespace {
AdsInteropState& State() { return engine::Engine::current().module_state<AdsInteropState>(); }
}  // namespace

bool AdsInterop::isFullscreenAdVisible() { return State().fullscreen_visible; }

void AdsInterop::isFullscreenAdVisible(bool visible) {
  auto& state = State();
  state.fullscreen_visible = visible;
  state.OnFullscreenAdVisibilityChanged.Invoke(visible);
}

SafeEvent<void(bool)>& AdsInterop::OnFullscreenAdVisibilityChanged() { return State().OnFullscreenAdVisibilityChanged; }

bool AdsInterop::muteSounds() { return State().mute_sounds; }

void AdsInterop::muteSounds(bool mute) {
  auto& state = State();
  if (state.mute_sounds == mute) return;
  state.mute_sounds = mute;
  state.OnMuteSoundsChanged.Invoke(mute);
}

SafeEvent<void(bool)>& AdsInterop::OnMuteSoundsChanged() { return State().OnMuteSoundsChanged; }

}  // namespace KWO
