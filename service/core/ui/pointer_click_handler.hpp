#pragma once

#include "service/core/events/safe_event.hpp"
#include "service/core/ui/pointer_click_base.hpp"

namespace KWO {

// A click target that raises its `click` event with the pointer data. Without
// listeners it still takes the click, so a click on it reaches no handler
// further up the hierarchy.
class PointerClickHandler : public PointerClickBase {
 public:
  using ClickCallback = Callback<void(engine::ui::PointerEventData&)>;

  // Subscribes and returns the handler, so calls chain.
  PointerClickHandler& OnClick(ClickCallback callback);

  SafeEvent<void(engine::ui::PointerEventData&)> click;

 protected:
  void Click(engine::ui::PointerEventData& data) override;
};

}  // namespace KWO
