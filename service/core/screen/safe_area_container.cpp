/*
 * Keeps a UI rectangle's anchors on the device's safe area and offers that area in world units.
 * update calls Refresh every frame, but the anchors are written only when the area differs from
 * lastSafeArea. The static overloads do the actual work and can serve a rectangle that has no such
 * component.
 */
#include "service/core/screen/safe_area_container.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "service/core/screen/get_screen.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO::Utility {

namespace {

const engine::Screen& Screen() {
  return engine::Engine::current().facts().screen();
}

engine::Vector3 ToWorld(engine::Vector2 pixel) {
  return GetScreen::ScreenToWorldPoint({pixel.x, pixel.y, 0});
}

}  // namespace

engine::Rect SafeAreaContainer::SafeArea() {
  return Screen().safe_area();
}
engine::Vector3 SafeAreaContainer::MinSafeAreaWorld() {
  return ToWorld(SafeArea().min());
}
engine::Vector3 SafeAreaContainer::MaxSafeAreaWorld() {
  return ToWorld(SafeArea().max());
}
engine::Vector3 SafeAreaContainer::CenterSafeAreaWorld() {
  return ToWorld(SafeArea().center());
}
float SafeAreaContainer::left() {
  return MinSafeAreaWorld().x;
}
float SafeAreaContainer::bottom() {
  return MinSafeAreaWorld().y;
}
float SafeAreaContainer::right() {
  return MaxSafeAreaWorld().x;
}
float SafeAreaContainer::top() {
  return MaxSafeAreaWorld().y;
}

void SafeAreaContainer::awake() {
  engine::ui::RectTransform* rect = engine::ui::rect_of(transform());
  if (!rect) {
    // container stays unset, so the Refresh in each later update returns at once.
    engine::log_error("Cannot apply safe area - no RectTransform found on " + object().name());
    return;
  }
  container = rect->ref_as<engine::ui::RectTransform>();
  Refresh();
}

void SafeAreaContainer::update() {
  Refresh();
}

void SafeAreaContainer::Refresh() {
  if (!container) return;
  const engine::Rect area = SafeArea();
  // Only the area is compared, so a new value of ignoreX or ignoreY takes effect with the next
  // change of area.
  if (area == lastSafeArea) return;
  lastSafeArea = area;
  Refresh(*container, ignoreX, ignoreY, area);
}

void SafeAreaContainer::Refresh(engine::ui::RectTransform& rect, bool ignoreX, bool ignoreY) {
  Refresh(rect, ignoreX, ignoreY, SafeArea());
}

void SafeAreaContainer::Refresh(engine::ui::RectTransform& rect, bool ignoreX, bool ignoreY,
                                engine::Rect safeArea) {
  const float width = static_cast<float>(Screen().width());
  const float height = static_cast<float>(Screen().height());
  if (width < 1 || height < 1) {
    // Dividing by a zero size would give unusable anchors, so the call is put off. The reference
    // is tested again because the rectangle may be gone by the next frame, and the area is not
    // captured because it may have changed by then.
    NextFrameCall::Add([target = rect.ref_as<engine::ui::RectTransform>(), ignoreX, ignoreY] {
      if (target) Refresh(*target, ignoreX, ignoreY);
    });
    return;
  }
  if (ignoreX) {
    safeArea.x = 0;
    safeArea.width = width;
  }
  if (ignoreY) {
    safeArea.y = 0;
    safeArea.height = height;
  }
  // Anchors are fractions of the screen: on a height of 2000, an area from y 100 with height 1800
  // gives 0.05 and 0.95. An ignored axis was set to the full screen above and gives 0 and 1.
  rect.set_anchor_min({safeArea.x / width, safeArea.y / height});
  rect.set_anchor_max({(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height});
}

}  // namespace KWO::Utility
