/*
 * Passes clicks let through by the base class to the subscribers of one event.
 */
#include "service/core/ui/pointer_click_handler.hpp"

namespace KWO {

PointerClickHandler& PointerClickHandler::OnClick(ClickCallback callback) {
  click += std::move(callback);
  return *this;
}

void PointerClickHandler::Click(engine::ui::PointerEventData& data) { click.Invoke(data); }

}  // namespace KWO
