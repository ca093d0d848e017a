/*
 * Builds the fade screen, the message line and the warning panel in code, as object trees with
 * their components. AddServiceTemplates registers one builder for each under the template name its
 * class uses. The builders share small helpers that place a rect or add a styled image or text.
 * The warning panel's builder also stores references to the parts it makes in the WarningPanel
 * component, while ServiceFade and ServiceMessage look up their own parts at run time.
 */
#include "service/core/scenes/service_templates.hpp"

#include "engine/animator/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registration.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/code_templates.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "service/core/scenes/loading_ui.hpp"
#include "service/core/scenes/service_fade.hpp"
#include "service/core/scenes/service_message.hpp"
#include "service/core/scenes/warning_panel.hpp"
#include "service/core/ui/pointer_click_handler.hpp"
#include "service/core/utils/resource_sprite.hpp"

namespace KWO {

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

// The cast is unchecked: the object must have been created with a RectTransform, as the roots and
// the children made here are.
RectTransform& Rect(SceneObject& object) { return static_cast<RectTransform&>(object.transform()); }

// The size is added to the rectangle the anchors span. With both anchors at one point it is the
// actual size; with anchors {0, 0} and {1, 1} a zero size fills the parent.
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
  // Starts fully transparent, so the first fade to dark begins at 0.
  root.add_component<engine::ui::CanvasGroup>().alpha = 0;
  root.add_component<engine::ui::Image>().set_color({0, 0, 0, 1});
  // ServiceFade::awake finds the group and the image on this same object, and takes the image's
  // black as its default colour.
  root.add_component<ServiceFade>();

  SceneObject& indicator = LoadingChild(root, "LoadingIndicator");
  Place(indicator, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {120, 120});
  auto& fill = indicator.add_component<engine::ui::Image>();
  fill.set_type(engine::ui::ImageType::Filled);
  fill.set_fill_method(engine::ui::FillMethod::Radial360);
  indicator.add_component<LoadingIndicator>();

  SceneObject& percent = LoadingChild(root, "LoadingPercent");
  // Centred 100 units below the middle, which clears the 120 unit indicator: that one reaches down
  // to -60 and the text begins at -76.
  Place(percent, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, -100}, {240, 48});
  auto& text = percent.add_component<engine::ui::Text>();
  text.set_font_size(32);
  text.set_alignment(engine::TextAnchor::MiddleCenter);
  percent.add_component<LoadingPercent>();

  // The bar fills its frame, a strip along the bottom, up to the progress.
  SceneObject& frame = LoadingChild(root, "LoadingProgress");
  // Spans the parent's full width. A height of 16 centred 8 units above the bottom edge covers 0
  // to 16.
  Place(frame, {0, 0}, {1, 0}, {0, 8}, {0, 16});
  // Made directly and not with LoadingChild, so it stays active. ServiceFade switches only its
  // direct children, and the bar appears along with its frame.
  SceneObject& bar = root.engine().create_object_with_transform<RectTransform>("Bar", &frame.transform());
  // Both x anchors are 0 and no width is added, so the bar starts empty at the full height of the
  // frame.
  Place(bar, {0, 0}, {0, 1}, {0, 0}, {0, 0});
  bar.add_component<engine::ui::Image>().set_color({1, 1, 1, 1});
  bar.add_component<LoadingProgressRect>();
}

void BuildServiceMessage(SceneObject& root) {
  // Centred, which matches the default position 4 in ServiceMessage; SetPosition later moves the
  // anchors and the pivot.
  Place(root, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {900, 64});
  root.add_component<ServiceMessage>();
  SceneObject& line = root.engine().create_object_with_transform<RectTransform>("Text", &root.transform());
  Stretch(line);
  auto& text = line.add_component<engine::ui::Text>();
  text.set_font_size(28);
  text.set_alignment(engine::TextAnchor::MiddleCenter);
  // The message must not catch clicks meant for the UI beneath it.
  text.raycast_target = false;
}

// An inactive part of the warning panel's box, centred on the box's centre
// with a fixed offset and size: anchors symmetric about the centre keep their
// placement whatever size the box takes when the panel is instantiated.
SceneObject& PanelPart(SceneObject& box, const char* name, Vector2 offset, Vector2 size) {
  SceneObject& part = LoadingChild(box, name);
  Place(part, {0.5F, 0.5F}, {0.5F, 0.5F}, offset, size);
  return part;
}

engine::ui::Image& RoundedImage(SceneObject& object, const char* sprite, engine::Color color) {
  auto& image = object.add_component<engine::ui::Image>();
  image.set_sprite(Utils::LoadResourceSprite(object.engine(), sprite));
  image.set_color(color);
  return image;
}

engine::ui::Text& PanelText(SceneObject& object, int size) {
  auto& text = object.add_component<engine::ui::Text>();
  text.set_font_size(size);
  text.set_alignment(engine::TextAnchor::MiddleCenter);
  text.set_color({0, 0, 0, 1});
  // Lets clicks through to the part below, such as the toggle's row under its label.
  text.raycast_target = false;
  return text;
}

void BuildWarningToggle(SceneObject& box, WarningPanel& panel) {
  SceneObject& row = PanelPart(box, "Toggle", {0, -45}, {300, 50});
  RoundedImage(row, "Sprites/Service/rounded_white", {0.75F, 0.78F, 0.78F, 1});
  auto& toggle = row.add_component<engine::ui::Toggle>();
  SceneObject& check = row.engine().create_object_with_transform<RectTransform>("Checkmark", &row.transform());
  // The mark covers -143 to -107 and the label -100 to 140, so they do not overlap and both stay
  // inside the row's -150 to 150.
  Place(check, {0.5F, 0.5F}, {0.5F, 0.5F}, {-125, 0}, {36, 36});
  auto& mark = check.add_component<engine::ui::Image>();
  mark.set_color({0.3F, 0.8F, 0.4F, 1});
  toggle.graphic = mark.ref_as<engine::ui::Graphic>();
  SceneObject& label = row.engine().create_object_with_transform<RectTransform>("Label", &row.transform());
  Place(label, {0.5F, 0.5F}, {0.5F, 0.5F}, {20, 0}, {240, 50});
  panel.toggle = toggle.ref_as<engine::ui::Toggle>();
  panel.toggle_text = PanelText(label, 28).ref_as<engine::ui::Text>();
}

// With x at 110 and -110 and a width of 180, the two buttons cover 20 to 200 and -200 to -20,
// leaving a gap of 40. Their lower edge at -157 stays inside the smallest box, which ends at -175.
engine::Ref<engine::ui::Button> PanelButton(SceneObject& box, const char* name, float x, const char* sprite) {
  SceneObject& part = PanelPart(box, name, {x, -125}, {180, 64});
  RoundedImage(part, sprite, {1, 1, 1, 1});
  return part.add_component<engine::ui::Button>().ref_as<engine::ui::Button>();
}

// The box scales in on "Show" and out on "Hide", also while paused; an
// engine without the controller runs the panel without an animator.
void AddPanelAnimator(SceneObject& root, WarningPanel& panel) {
  auto controller = root.engine().resources().load<engine::AnimatorController>(WarningPanel::kAnimatorController);
  // Leaves panel.animator empty, so code using the panel has to allow for that.
  if (!controller) return;
  auto& animator = root.add_component<engine::Animator>();
  animator.controller = std::move(controller);
  animator.update_mode = engine::AnimatorUpdateMode::Unscaled;
  panel.animator = animator.ref_as<engine::Animator>();
}

// The background is the root's full-screen image; clicks on the box are
// swallowed by its handler without listeners. The box is at least 490 x 350
// canvas units (the service canvas is never below 700 x 700).
void BuildWarningPanel(SceneObject& root) {
  Stretch(root);
  root.add_component<engine::ui::Image>().set_color({0, 0, 0, 0.5F});
  // Added before the parts are built, because the helpers below write their references into it.
  auto& panel = root.add_component<WarningPanel>();
  AddPanelAnimator(root, panel);
  SceneObject& box = root.engine().create_object_with_transform<RectTransform>("Panel", &root.transform());
  // Takes 70 % of the width and half the height: 490 x 350 on a 700 x 700 canvas. The fixed sizes
  // of the parts are chosen against that minimum.
  Place(box, {0.15F, 0.25F}, {0.85F, 0.75F}, {0, 0}, {0, 0});
  RoundedImage(box, "Sprites/Service/rounded_white", {1, 1, 1, 1});
  box.add_component<PointerClickHandler>();
  panel.panel = box.ref();
  // The title's upper edge is at 135 + 28 = 163, below the smallest box's upper edge at 175.
  panel.tigle_text = PanelText(PanelPart(box, "Title", {0, 135}, {460, 56}), 40).ref_as<engine::ui::Text>();
  panel.warning_text = PanelText(PanelPart(box, "Message", {0, 60}, {460, 96}), 32).ref_as<engine::ui::Text>();
  BuildWarningToggle(box, panel);
  // Covers -65 to 105 vertically and so shares its space with the message and the toggle. All
  // parts start inactive; showing the picture together with those would draw them over each other.
  panel.image = PanelPart(box, "Picture", {0, 20}, {200, 170}).add_component<engine::ui::Image>().ref_as<engine::ui::Image>();
  // Covers -93 to 3, over the toggle's place, and ends just where the buttons begin.
  auto& fill = PanelPart(box, "Indicator", {0, -45}, {96, 96}).add_component<engine::ui::Image>();
  fill.set_type(engine::ui::ImageType::Filled);
  fill.set_fill_method(engine::ui::FillMethod::Radial360);
  fill.set_color({0.3F, 0.55F, 0.9F, 1});
  panel.process_indicator = fill.ref_as<engine::ui::Image>();
  panel.accept_button = PanelButton(box, "Accept", 110, "Sprites/Service/rounded_green");
  panel.cancel_button = PanelButton(box, "Cancel", -110, "Sprites/Service/rounded_red");
}

}  // namespace

void AddServiceTemplates(engine::CodeTemplates& templates) {
  // The builders treat their root as a RectTransform, so each template is registered with that
  // type.
  const engine::TypeInfo* rect = &engine::type_info_of<RectTransform>();
  templates.add(ServiceFade::kTemplate, BuildFadeScreen, rect);
  templates.add(ServiceMessage::kTemplate, BuildServiceMessage, rect);
  templates.add(WarningPanel::kTemplate, BuildWarningPanel, rect);
}

}  // namespace KWO
