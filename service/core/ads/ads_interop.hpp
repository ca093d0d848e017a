#pragma once

#include "service/core/events/safe_event.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// The state the ads module shares with the service core: whether a
// fullscreen ad is on screen, with its change event. Main thread only.
struct AdsInterop {
  static bool isFullscreenAdVisible();
  // Stores the flag and raises OnFullscreenAdVisibilityChanged on every set,
  // also when the value does not change.
  static void isFullscreenAdVisible(bool visible);
  static SafeEvent<void(bool)>& OnFullscreenAdVisibilityChanged();
  // Whether ads play without sound; OnMuteSoundsChanged is raised only on a change.
  static bool muteSounds();
  static void muteSounds(bool mute);
  static SafeEvent<void(bool)>& OnMuteSoundsChanged();
};

struct AdsInteropState {
  explicit AdsInteropState(engine::Engine&) {}
  bool fullscreen_visible = false;
  SafeEvent<void(bool)> OnFullscreenAdVisibilityChanged;
  bool mute_sounds = false;
  SafeEvent<void(bool)> OnMuteSoundsChanged;
};

}  // namespace KWO
