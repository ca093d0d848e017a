/*
 * Shows one reusable text message and hides it at once or after a delay. Show and Hide both stop
 * the pending hide routine before doing anything else, so an earlier message's timer cannot hide a
 * later message. Hiding only deactivates the object.
 */
#include "service/core/scenes/service_message.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "service/core/timing/coroutine_handler.hpp"

namespace KWO {

engine::Ref<ServiceMessage> ServiceMessage::Show(const std::string& text, float duration) {
  if (!CheckAgent(kTemplate)) return {};
  engine::Ref<ServiceMessage> shown = agent();
  shown->stop_routine(shown->hide_job_);
  shown->object().set_active(true);
  shown->SetMessage(text);
  if (duration > 0) shown->HideLater(duration);
  return shown;
}

void ServiceMessage::Hide(float delay) {
  engine::Ref<ServiceMessage> shown = agent();
  if (!shown) return;
  shown->stop_routine(shown->hide_job_);
  if (delay > 0) {
    shown->HideLater(delay);
  } else {
    shown->object().set_active(false);
  }
}

void ServiceMessage::HideLater(float delay) {
  // The handle is kept so that the next Show or Hide can stop this wait.
  hide_job_ = start_routine(CoroutineHandler::DelayWait(delay, false, Function(+[] { Hide(); }), false));
}

ServiceMessage& ServiceMessage::SetPosition(int anchor) {
  position = anchor;
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&object().transform())) {
    // The column is anchor % 3 and the row anchor / 3, counted from the top. Anchor 5 gives column
    // 2 and row 1, so the point is (1, 0.5), the middle of the right edge. Using it as pivot too
    // keeps the box inside that edge.
    const engine::Vector2 point{static_cast<float>(anchor % 3) * 0.5F, 1.F - static_cast<float>(anchor / 3) * 0.5F};
    rect->set_anchor_min(point);
    rect->set_anchor_max(point);
    rect->set_pivot(point);
  }
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(int anchor) {
  alignment = anchor;
  if (auto* text = object().get_component_in_children<engine::ui::Text>(true)) {
    text->set_alignment(static_cast<engine::TextAnchor>(anchor));
  }
  return *this;
}

ServiceMessage& ServiceMessage::SetMessage(const std::string& text) {
  message = text;
  if (auto* field = object().get_component_in_children<engine::ui::Text>(true)) field->set_text(text);
  return *this;
}

}  // namespace KWO
