#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tween/ease.hpp"

namespace KWO {

// The game's own pause panel (not the pause service's): showing it grows the
// panel in, stops game time and pauses all audio at once; hiding shrinks it
// and restores time scale 1 and audio when the hide tween ends. The tweens
// run on unscaled time and never kill each other: a completion acts only
// when the panel is hidden at that moment. A click on the canvas blocker
// hides the panel.
class PauseController : public engine::Script {
 public:
  static constexpr float kShownScale = 2;

  bool pannel_shown = false;
  float anim_duration = 0.2F;
  engine::tw::Ease easing = engine::tw::Ease::InCubic;
  engine::Ref<engine::ui::RectTransform> pannel;
  engine::Ref<engine::SceneObject> blocker;

  void ShowPannel(bool param, bool use_tween);
  // Toggles the panel with tweening; bound to the pause button.
  void OpenSettingsPannel();
  void OnBlockerClick();

  void on_enable() override;
  void on_disable() override;

 private:
  void TweenPannel(bool show);
  void SetPannelAt(bool show);
};

}  // namespace KWO
