#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"

namespace KWO {

// The base of the service layer's buttons: at creation it takes its rect
// transform and button, listens to the button's click, runs an animator of
// its object on unscaled time and, with `center_pivot`, centres its pivot.
class ButtonClickHandler : public engine::Script {
 public:
  void awake() override;

  bool center_pivot = true;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::RectTransform> rectTransform;

 protected:
  virtual void OnButtonClick() = 0;
};

}  // namespace KWO
