#include "service/core/scenes/service_templates.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registration.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/code_templates.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "service/core/scenes/loading_ui.hpp"
#include "service/core/scenes/service_fade.hpp"
#include "service/core/scenes/service_message.hpp"

namespace KWO {

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

RectTransform& Rect(SceneObject& object) { return static_cast<RectTransform&>(object.transform()); }

void Place(SceneObject& object, Vector2 anchor_min, Vector2 anchor_max, Vector2 position, Vector2 size) {
  RectTransform& rect = Rect(object);
  rect.set_anchor_min(anchor_min);
  rect.set_anchor_max(anchor_max);
  rect.set_anchored_position(position);
  rect.set_size_delta(size);
}

void Stretch(SceneObject& object) { Place(object, {0, 0}, {1, 1}, {0, 0}, {0, 0}); }

// An inactive child of the fade with a rect transform.
SceneObject& LoadingChild(SceneObject& root, const char* name) {
  SceneObject& child = root.engine().create_object_with_transform<RectTransform>(name, &root.transform());
  child.set_active(false);
  return child;
}

void BuildFadeScreen(SceneObject& root) {
  Stretch(root);
  root.add_component<engine::ui::CanvasGroup>().alpha = 0;
  root.add_component<engine::ui::Image>().set_color({0, 0, 0, 1});
  root.add_component<ServiceFade>();

  SceneObject& indicator = LoadingChild(root, "LoadingIndicator");
  Place(indicator, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {120, 120});
  auto& fill = indicator.add_component<engine::ui::Image>();
  fill.set_type(engine::ui::ImageType::Filled);
  fill.set_fill_method(engine::ui::FillMethod::Radial360);
  indicator.add_component<LoadingIndicator>();

  SceneObject& percent = LoadingChild(root, "LoadingPercent");
  Place(percent, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, -100}, {240, 48});
  auto& text = percent.add_component<engine::ui::Text>();
  text.set_font_size(32);
  text.set_alignment(engine::TextAnchor::MiddleCenter);
  percent.add_component<LoadingPercent>();

  // The bar fills its frame, a strip along the bottom, up to the progress.
  SceneObject& frame = LoadingChild(root, "LoadingProgress");
  Place(frame, {0, 0}, {1, 0}, {0, 8}, {0, 16});
  SceneObject& bar = root.engine().create_object_with_transform<RectTransform>("Bar", &frame.transform());
  Place(bar, {0, 0}, {0, 1}, {0, 0}, {0, 0});
  bar.add_component<engine::ui::Image>().set_color({1, 1, 1, 1});
  bar.add_component<LoadingProgressRect>();
}

void BuildServiceMessage(SceneObject& root) {
  Place(root, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {900, 64});
  root.add_component<ServiceMessage>();
  SceneObject& line = root.engine().create_object_with_transform<RectTransform>("Text", &root.transform());
  Stretch(line);
  auto& text = line.add_component<engine::ui::Text>();
  text.set_font_size(28);
  text.set_alignment(engine::TextAnchor::MiddleCenter);
  text.raycast_target = false;
}

}  // namespace

void AddServiceTemplates(engine::CodeTemplates& templates) {
  const engine::TypeInfo* rect = &engine::type_info_of<RectTransform>();
  templates.add(ServiceFade::kTemplate, BuildFadeScreen, rect);
  templates.add(ServiceMessage::kTemplate, BuildServiceMessage, rect);
}

}  // namespace KWO
