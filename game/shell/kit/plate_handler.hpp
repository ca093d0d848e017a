#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "gestures/gesture_events.hpp"

namespace KWO {

// A touch on the plate sends the next decoration item to its spot and plays
// "decor"; touches over UI or on other objects are ignored, and so are touches
// before the plate's first frame, which starts the items from the first.
class PlateHandler : public engine::Script {
 public:
  std::vector<engine::Ref<engine::Transform>> decorTransforms;
  int _currentIndex = 0;

  // The item at the current index; null past the end.
  engine::Transform* GetDecorTransform() const;

  void start() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void OnTouchStart(const engine::gestures::TouchStart& touch);

  bool started_ = false;
};

}  // namespace KWO
