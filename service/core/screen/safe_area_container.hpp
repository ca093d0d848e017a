#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector3.hpp"

namespace engine::ui {
class RectTransform;
}

namespace KWO::Utility {

// Keeps its UI rectangle on the device's safe area: its anchors follow the
// safe area (in screen pixels from the bottom left) whenever it changes,
// checked every frame. `ignoreX` / `ignoreY` keep the full screen on that axis.
class SafeAreaContainer : public engine::Script {
 public:
  bool ignoreX = false;
  bool ignoreY = false;
  engine::Ref<engine::ui::RectTransform> container;
  engine::Rect lastSafeArea;

  // The device's safe area in pixels.
  static engine::Rect SafeArea();
  // Its corners and centre as world points of GetScreen's camera, at depth 0.
  static engine::Vector3 MinSafeAreaWorld();
  static engine::Vector3 MaxSafeAreaWorld();
  static engine::Vector3 CenterSafeAreaWorld();
  static float left();
  static float bottom();
  static float right();
  static float top();

  // Applies the safe area when it differs from the last one applied.
  void Refresh();
  static void Refresh(engine::ui::RectTransform& rect, bool ignoreX, bool ignoreY);
  // A screen smaller than a pixel retries on the next frame with the then
  // current safe area.
  static void Refresh(engine::ui::RectTransform& rect, bool ignoreX, bool ignoreY, engine::Rect safeArea);

  void awake() override;
  void update() override;
};

}  // namespace KWO::Utility
