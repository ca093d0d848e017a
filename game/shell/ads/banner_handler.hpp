#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "engine/ui/rect_transform.hpp"

namespace KWO {

// A UI panel that slides to the shown height `_coordShowY` and back to where
// it stood at its first frame, each way over `_moveTime` seconds with the
// tweening library's default ease. Scenes reach the last created handler
// through `instance()` and bind its methods to UI or animation events.
class BannerHandler : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<BannerHandler> instance;
  };

  float _coordShowY = 0;
  float _moveTime = 0;
  // The hidden position: the anchored position at the first frame (x, y, 0).
  engine::Vector3 _basePosition;
  engine::Ref<engine::ui::RectTransform> _rect;

  // The last created handler; empty once its scene ended.
  static engine::Ref<BannerHandler> instance();

  void awake() override;
  void start() override;

  void ShowBanner();
  void HideBanner();
  // Calls "ShowBanner" after `seconds` seconds of scaled time.
  void StartShowTimer(int seconds);

 private:
  void MoveTo(engine::Vector2 anchored);
};

}  // namespace KWO
