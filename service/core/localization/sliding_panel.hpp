#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"

namespace KWO {

class LangToggle;

// The panel that slides the language list in and out (its arrow turning
// with it) and scrolls the list to the current language when it opens.
class SlidingPanel : public engine::Script {
 public:
  void awake() override;
  void start() override;

  virtual void Init();
  // Opens a closed panel and closes an open one, from where it is.
  void ShowMenu();
  void OnStopMove() { isMoving = false; }
  // (0, 0) when hidden; size times slide_direction when shown.
  engine::Vector2 GetSlidingTarget(bool show, const engine::ui::RectTransform& rect) const;
  float GetScrollPos(std::size_t index) const;
  void ScrollToActive(float pos);

  bool default_hidden = true;
  bool sliderShown = false;
  bool isMoving = false;
  engine::Ref<engine::ui::RectTransform> Slider;
  engine::Ref<engine::Transform> Rotator;
  engine::Ref<engine::ui::ScrollView> scroller;
  engine::Vector2 slide_direction{0.f, 1.f};
  float sliderDeuration = 0.5f;
  std::vector<engine::Ref<LangToggle>> children;
};

}  // namespace KWO
