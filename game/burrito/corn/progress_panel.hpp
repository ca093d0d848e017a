#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/image.hpp"
#include "tween/ease.hpp"
#include "tween/tw.hpp"

// The corn's progress bar: a horizontally filled image whose panel scales
// in and out.
class ProgressPanel : public engine::Script {
 public:
  engine::Ref<engine::ui::Image> _progressImage;
  float _scale = 1;
  float _duration = 0.3F;
  engine::tw::Ease ease = engine::tw::Ease::OutBack;

  // The image clamps the fill to 0..1.
  void SetFillAmount(float fill);
  void Show();
  void Hide();
  void Scale(float scale, float duration, engine::tw::Ease with, engine::tw::Callback callback = {});
};
