#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle.hpp"

namespace KWO {

// The base of the service layer's toggle switches: at creation it takes its
// rect transform and the toggle of its object, follows the toggle's value,
// runs an animator of its object on unscaled time and, with `center_pivot`,
// centres its pivot.
class ToggleButton : public engine::Script {
 public:
  void awake() override;
  // Sets the toggle; OnValueChanged follows when the state differs.
  void SetToggle(bool on);

  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  bool center_pivot = true;

 protected:
  virtual void OnValueChanged(bool on) = 0;
};

}  // namespace KWO
