/*
 * Assembles UI objects from components in code, each builder creating a child, placing it and
 * returning the part the caller needs. The placed forms go through Place, and composite controls
 * such as buttons, toggles and input fields reuse AddObject and AddText. Builders that take no
 * placement leave the new rect at its defaults, for the caller or a layout group to arrange. The
 * default font is shared through the engine's module state.
 */
#include "service/core/ui/canvas_constructor.hpp"

#include "engine/core/engine.hpp"
#include "engine/resources/font_asset.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_mask.hpp"
#include "service/core/container/service_container.hpp"

namespace KWO {

namespace ui = engine::ui;

namespace {

constexpr engine::Color kGrey{190.F / 255, 200.F / 255, 200.F / 255, 1};
constexpr engine::Color kToggleOn{150.F / 255, 220.F / 255, 160.F / 255, 1};
constexpr engine::Color kToggleOff{215.F / 255, 160.F / 255, 160.F / 255, 1};
constexpr engine::Color kRectViewColor{0.8F, 0.8F, 0.8F, 0.3F};
// Anchors are packed as min x, min y, max x, max y, so this spans the whole parent.
constexpr engine::Vector4 kFullSize{0, 0, 1, 1};
constexpr engine::Vector2 kCenter{0.5F, 0.5F};
constexpr engine::Vector2 kTopCenter{0.5F, 1};

engine::Engine& Current() { return engine::Engine::current(); }

ui::RectTransform& RectOf(engine::SceneObject& object) { return *ui::rect_of(object.transform()); }

// The size delta is added to the span between the anchors. Where the anchors stretch, zero means
// as large as the parent; where they coincide, it is the size itself.
void Place(ui::RectTransform& rect, engine::Vector4 anchors, engine::Rect place, engine::Vector2 pivot) {
  rect.set_pivot(pivot);
  rect.set_anchor_min({anchors.x, anchors.y});
  rect.set_anchor_max({anchors.z, anchors.w});
  rect.set_anchored_position({place.x, place.y});
  rect.set_size_delta({place.width, place.height});
}

// A row pinned across the top of the parent at `positionY`, `height` high.
constexpr engine::Vector4 kTopRow{0, 1, 1, 1};
// Positive positionY moves the row down. TopRow(30, 40) gives {0, -40, 0, 30}, which with the
// kTopCenter pivot covers the band from 40 to 70 below the parent's top. The zero width follows
// the parent's, since kTopRow stretches in x.
engine::Rect TopRow(float height, float positionY) { return {0, -positionY, 0, height}; }

engine::SceneObject& Stretched(std::string name, ui::RectTransform& parent) {
  return CanvasConstructor::AddObject(std::move(name), parent, kFullSize, {0, 0, 0, 0}, kCenter);
}

}  // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  if (background) {
    background->set_color(isOn ? kToggleOn : kToggleOff);
    // Moving the anchors is enough to move the flag, because AddToggle gave it a zero size delta:
    // on spans x from 0 to 0.5, off from 0.5 to 1.
    auto& flag = RectOf(background->object());
    flag.set_anchor_min({isOn ? 0.F : 0.5F, 0});
    flag.set_anchor_max({isOn ? 0.5F : 1.F, 1});
  }
  // Raised even when the flag image is gone, so listeners do not depend on the visuals.
  OnChangeEvent.Invoke(*this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string nameObj) : CanvasConstructor(std::move(nameObj), ServiceContainer::canvas()) {}

CanvasConstructor::CanvasConstructor(std::string nameObj, ui::RectTransform& canvasRect) {
  engine::SceneObject& object = Stretched(std::move(nameObj), canvasRect);
  baseObject = object.ref();
  baseTran = RectOf(object).ref_as<ui::RectTransform>();
}

ui::Canvas& CanvasConstructor::CreateCanvas(std::string name, ui::RenderMode renderMode, ui::RectTransform*& rect) {
  // No parent is set, which makes this a root object.
  engine::SceneObject& object = Current().create_object_with_transform<ui::RectTransform>(std::move(name));
  rect = ui::rect_of(object.transform());
  auto& canvas = object.add_component<ui::Canvas>();
  canvas.render_mode = renderMode;
  object.add_component<ui::GraphicRaycaster>();
  auto& scaler = object.add_component<ui::CanvasScaler>();
  scaler.settings.mode = ui::ScaleMode::ScaleWithScreenSize;
  scaler.settings.match_mode = ui::ScreenMatchMode::Expand;
  CreateEventSystemIfNotExist();
  return canvas;
}

ui::RectTransform& CanvasConstructor::CreateCanvas(std::string name, ui::RenderMode renderMode, int sortingOrder) {
  ui::RectTransform* rect = nullptr;
  // The inner call fills rect before returning the canvas, so it is valid to dereference below.
  CreateCanvas(std::move(name), renderMode, rect).sorting_order = sortingOrder;
  return *rect;
}

ui::RectTransform& CanvasConstructor::CreateSimpleCanvas() {
  ui::RectTransform& rect = CreateCanvas("SimpleCanvas", ui::RenderMode::ScreenSpaceOverlay, -500);
  // The scaler is dereferenced without a test because CreateCanvas has just added it.
  rect.object().get_component<ui::CanvasScaler>()->settings.reference_resolution = {700, 700};
  return rect;
}

void CanvasConstructor::CreateEventSystemIfNotExist() {
  // An existing event system is left as it is, including its input module settings.
  if (ui::EventSystem::current()) return;
  ui::EventSystem& system = ui::ensure_event_system();
  if (auto* module = system.object().get_component<ui::PointerInputModule>()) module->force_module_active = true;
}

engine::SceneObject& CanvasConstructor::AddObject(std::string name, ui::RectTransform& parent,
                                                  ui::RectTransform*& rect) {
  engine::SceneObject& object = Current().create_object_with_transform<ui::RectTransform>(std::move(name));
  // The false argument keeps the local values instead of the world position, so the placement that
  // follows is relative to the parent.
  object.transform().set_parent(&parent, false);
  rect = &RectOf(object);
  return object;
}

engine::SceneObject& CanvasConstructor::AddObject(std::string name, ui::RectTransform& parent,
                                                  ui::RectTransform*& rect, engine::Vector4 anchors,
                                                  engine::Rect place, engine::Vector2 pivot) {
  engine::SceneObject& object = AddObject(std::move(name), parent, rect);
  Place(*rect, anchors, place, pivot);
  return object;
}

engine::SceneObject& CanvasConstructor::AddObject(std::string name, ui::RectTransform& parent,
                                                  engine::Vector4 anchors, engine::Rect place, engine::Vector2 pivot) {
  ui::RectTransform* rect = nullptr;
  return AddObject(std::move(name), parent, rect, anchors, place, pivot);
}

ui::HorizontalLayout& CanvasConstructor::AddHorizontal(ui::RectTransform& parent) {
  ui::RectTransform* rect = nullptr;
  auto& layout = AddObject("Horizontal", parent, rect).add_component<ui::HorizontalLayout>();
  layout.spacing = 10;
  layout.padding = {.left = 5, .right = 5, .top = 5, .bottom = 5};
  return layout;
}

ui::HorizontalLayout& CanvasConstructor::AddHorizontal(ui::RectTransform& parent, float height, float positionY) {
  ui::HorizontalLayout& layout = AddHorizontal(parent);
  // Overrides the default rect of the plain form; spacing and padding stay as set there.
  Place(RectOf(layout.object()), kTopRow, TopRow(height, positionY), kTopCenter);
  return layout;
}

ui::VerticalLayout& CanvasConstructor::AddVertical(ui::RectTransform& parent) {
  ui::RectTransform* rect = nullptr;
  return AddObject("Vertical", parent, rect).add_component<ui::VerticalLayout>();
}

ui::Text& CanvasConstructor::AddText(ui::RectTransform& parent, engine::Vector4 anchors, engine::Rect place,
                                     engine::Vector2 pivot) {
  auto& text = AddObject("Text", parent, anchors, place, pivot).add_component<ui::Text>();
  text.edit([](ui::UiTextSettings& settings) {
    // With no font found, the text keeps the one its settings already have.
    if (auto font = defaultFont()) settings.font = std::move(font);
    settings.best_fit = true;
    settings.alignment = engine::TextAnchor::MiddleCenter;
  });
  text.set_color({0, 0, 0, 1});
  return text;
}

ui::Text& CanvasConstructor::AddText(ui::RectTransform& parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                     float height) {
  // The height adds to the anchor span. With both anchor y values at 0.5, 40 gives a text 40 high;
  // with 0.2 and 0.8 in a parent 100 high, 0 gives 60.
  return AddText(parent, {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y}, {0, 0, 0, height}, kCenter);
}

ui::Text& CanvasConstructor::AddText(std::string label, ui::RectTransform& parent, float height, float positionY) {
  ui::Text& text = AddText(parent, kTopRow, TopRow(height, positionY), kTopCenter);
  text.set_text(std::move(label));
  return text;
}

ui::Button& CanvasConstructor::AddButton(ui::RectTransform& parent, std::string label, std::function<void()> onClick) {
  ui::RectTransform* rect = nullptr;
  engine::SceneObject& object = AddObject("Button", parent, rect);
  object.add_component<ui::Image>().set_color(kGrey);
  auto& button = object.add_component<ui::Button>();
  // The label is a child stretched over the button, so it follows whatever size the button is
  // given later.
  AddText(*rect, kFullSize, {0, 0, 0, 0}, kCenter).set_text(std::move(label));
  // An empty function is not registered, since calling one would throw.
  if (onClick) button.on_click().add_listener(std::move(onClick));
  return button;
}

ui::Toggle& CanvasConstructor::AddToggle(ui::RectTransform& parent, std::string label, bool isOn,
                                         ToggleCallback onChange) {
  ui::RectTransform* rect = nullptr;
  engine::SceneObject& object = AddObject("Toggle", parent, rect);
  object.add_component<ui::Image>().set_color(kGrey);
  auto& toggle = object.add_component<ui::Toggle>();
  ui::RectTransform* flag_rect = nullptr;
  auto& flag = AddObject("Flag", *rect, flag_rect).add_component<ui::Image>();
  // Without a zero size delta the flag would stick out of the half that OnChange assigns to it by
  // anchors.
  flag_rect->set_size_delta({0, 0});
  toggle.target_graphic = flag.ref_as<ui::Graphic>();
  ui::Text& text = AddText(*rect, kFullSize, {0, 0, 0, 0}, kCenter);
  text.set_text(std::move(label));

  // The listener below captures this pointer, which keeps the state alive after the builder
  // returns.
  auto state = std::make_shared<ChangeToggle>();
  state->background = flag.ref_as<ui::Image>();
  state->label = text.ref_as<ui::Text>();
  state->toggle = toggle.ref_as<ui::Toggle>();
  toggle.on_value_changed().add_listener([state](bool on) { state->OnChange(on); });
  toggle.set_is_on(isOn);
  // Paints the flag for the initial value even if set_is_on reports no change. If it did report
  // one, the second call sets the same colour and anchors again.
  state->OnChange(isOn);
  // Subscribed last, after both calls that can raise the event for the initial value. Moving it up
  // would let onChange hear that value.
  state->OnChangeEvent += std::move(onChange);
  return toggle;
}

// Builds two levels: the view, which is also the scroll's viewport, and the content inside it.
// Callers add their controls to the returned content, while viewRect gives them the frame around
// it.
ui::RectTransform& CanvasConstructor::AddRectView(ui::RectTransform& parent, float contentHeight,
                                                  ui::RectTransform*& viewRect) {
  engine::SceneObject& view = Stretched("RectView", parent);
  viewRect = &RectOf(view);
  viewRect->set_pivot(kTopCenter);
  auto& scroll = view.add_component<ui::ScrollView>();
  scroll.horizontal = false;
  scroll.viewport = viewRect->ref_as<ui::RectTransform>();
  view.add_component<ui::Image>().set_color(kRectViewColor);
  view.add_component<ui::UiMask>();
  ui::RectTransform* content = nullptr;
  // Pinned to the top, the content extends downwards: 800 high in a view of 300 leaves 500 to
  // scroll. The height is set once here, so a caller that adds more rows later has to resize the
  // content.
  AddObject("Content", *viewRect, content, kTopRow, {0, 0, 0, contentHeight}, kTopCenter);
  scroll.content = content->ref_as<ui::RectTransform>();
  return *content;
}

ui::InputField& CanvasConstructor::AddInputField(ui::RectTransform& parent) {
  ui::RectTransform* rect = nullptr;
  engine::SceneObject& object = AddObject("InputField", parent, rect);
  object.add_component<ui::Image>();
  auto& field = object.add_component<ui::InputField>();
  ui::Text& text = AddText(*rect, kFullSize, {0, 0, 0, 0}, kCenter);
  // Rich text is turned off so that typed markup shows as plain characters.
  text.edit([](ui::UiTextSettings& settings) { settings.rich_text = false; });
  // The field shows its input through this text, so it has to be linked after the text is made.
  field.text_component = text.ref_as<ui::Text>();
  return field;
}

std::shared_ptr<engine::FontAsset> CanvasConstructor::defaultFont() {
  State& state = Current().module_state<State>();
  // The flag, not the pointer, marks the lookup as done. If neither built-in font is found, the
  // null result is kept and later calls do not search again, so callers must accept null.
  if (!state.fontLookedUp) {
    state.fontLookedUp = true;
    state.defaultFont = Current().resources().builtin_font("Arial.ttf");
    if (!state.defaultFont) state.defaultFont = Current().resources().builtin_font("LegacyRuntime.ttf");
  }
  return state.defaultFont;
}

}  // namespace KWO
