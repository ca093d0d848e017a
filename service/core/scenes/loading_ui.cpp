/*
 * Draws the scene loader's published progress on three kinds of UI: the fill of an image, a
 * percentage text and the right anchor of a bar. The shared base class subscribes on enable and
 * unsubscribes on disable, while its subclasses do the drawing. Each subclass looks up its engine
 * component in awake and draws nothing when it was not found.
 */
#include "service/core/scenes/loading_ui.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/text/number_text.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace KWO {

namespace {

// The view is the token that ties the two handlers together: on_disable builds its handler with an
// empty body, so the match with the subscribed one has to come from the view, not from the
// function.
Callback<void(float)> ProgressHandler(LoadingProgressView* view, void (*show)(LoadingProgressView*, float)) {
  return WithToken<void(float)>(view, [view, show](float progress) { show(view, progress); });
}

}  // namespace

void LoadingProgressView::on_enable() {
  ShowEmpty();
  SceneLoaderBase::SubscribeLoadProgress(
      ProgressHandler(this, [](LoadingProgressView* view, float p) { view->ShowProgress(p); }));
}

void LoadingProgressView::on_disable() {
  SceneLoaderBase::UnsubscribeLoadProgress(ProgressHandler(this, [](LoadingProgressView*, float) {}));
}

// ---- LoadingIndicator -------------------------------------------------------

void LoadingIndicator::awake() {
  if (auto* image = object().get_component<engine::ui::Image>()) indicator = image->ref_as<engine::ui::Image>();
}

void LoadingIndicator::ShowEmpty() { ShowProgress(0); }

void LoadingIndicator::ShowProgress(float progress) {
  if (indicator) indicator->set_fill_amount(progress);
}

// ---- LoadingPercent ---------------------------------------------------------

void LoadingPercent::awake() {
  if (auto* text = object().get_component<engine::ui::Text>()) percent_field = text->ref_as<engine::ui::Text>();
}

// Clears the text rather than writing "0.0%", so no number is visible until the first progress
// value arrives.
void LoadingPercent::ShowEmpty() {
  if (percent_field) percent_field->set_text({});
}

void LoadingPercent::ShowProgress(float progress) {
  if (percent_field) percent_field->set_text(engine::text::format_percent(progress, 1));
}

// ---- LoadingProgressRect ----------------------------------------------------

void LoadingProgressRect::awake() {
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&object().transform())) {
    transform = rect->ref_as<engine::ui::RectTransform>();
  }
}

void LoadingProgressRect::ShowEmpty() { ShowProgress(0); }

void LoadingProgressRect::ShowProgress(float progress) {
  // At progress 0.45 the right anchor sits at 45% of the parent's width; y stays at 1, the
  // parent's top.
  if (transform) transform->set_anchor_max({progress, 1});
}

}  // namespace KWO
