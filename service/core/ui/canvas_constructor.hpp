#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector4.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "service/core/events/safe_event.hpp"

namespace engine {
class Engine;
class FontAsset;
}  // namespace engine

namespace KWO {

// Builds user interfaces in code, without authored templates. Every object is
// made with a rect transform and parented without keeping its world
// position; every builder returns what it made. An instance is one window:
// `baseObject`, stretched over its parent rect, to which derived classes add
// their controls. Main thread only.
class CanvasConstructor {
 public:
  // The state of one code-built toggle; its flag covers the left half in
  // green while on and the right half in red while off.
  class ChangeToggle {
   public:
    void OnChange(bool isOn);

    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::Toggle> toggle;
    SafeEvent<void(ChangeToggle&, bool)> OnChangeEvent;
  };
  using ToggleCallback = Callback<void(ChangeToggle&, bool)>;

  // The font of every text made here, looked up once per engine.
  struct State {
    explicit State(engine::Engine&) {}
    bool fontLookedUp = false;
    std::shared_ptr<engine::FontAsset> defaultFont;
  };

  // The window under the service container's canvas, or under `canvasRect`.
  explicit CanvasConstructor(std::string nameObj);
  CanvasConstructor(std::string nameObj, engine::ui::RectTransform& canvasRect);
  virtual ~CanvasConstructor() = default;
  CanvasConstructor(const CanvasConstructor&) = delete;
  CanvasConstructor& operator=(const CanvasConstructor&) = delete;

  engine::Ref<engine::SceneObject> baseObject;
  engine::Ref<engine::ui::RectTransform> baseTran;

  // A root object of that name with a canvas of that render mode, a pointer
  // raycaster and a scaler that scales with the screen size (expand mode);
  // makes sure an event system exists. `rect` receives the canvas's rect.
  static engine::ui::Canvas& CreateCanvas(std::string name, engine::ui::RenderMode renderMode,
                                          engine::ui::RectTransform*& rect);
  // The same with that sorting order; returns the rect.
  static engine::ui::RectTransform& CreateCanvas(std::string name, engine::ui::RenderMode renderMode,
                                                 int sortingOrder);
  // An overlay canvas "SimpleCanvas": sorting order -500, reference 700 x 700.
  static engine::ui::RectTransform& CreateSimpleCanvas();

  // When there is no current event system: an object "EventSystem" with one
  // and a pointer input module forced active.
  static void CreateEventSystemIfNotExist();

  // An empty UI object; the placed forms set pivot, anchors (min x, min y,
  // max x, max y), anchored position (x, y) and size delta (width, height) in
  // that order.
  static engine::SceneObject& AddObject(std::string name, engine::ui::RectTransform& parent,
                                        engine::ui::RectTransform*& rect);
  static engine::SceneObject& AddObject(std::string name, engine::ui::RectTransform& parent,
                                        engine::ui::RectTransform*& rect, engine::Vector4 anchors, engine::Rect place,
                                        engine::Vector2 pivot);
  static engine::SceneObject& AddObject(std::string name, engine::ui::RectTransform& parent, engine::Vector4 anchors,
                                        engine::Rect place, engine::Vector2 pivot);

  // A row "Horizontal": spacing 10, a margin of 5 on every side; the second
  // form is pinned across the top of the parent at `positionY`.
  static engine::ui::HorizontalLayout& AddHorizontal(engine::ui::RectTransform& parent);
  static engine::ui::HorizontalLayout& AddHorizontal(engine::ui::RectTransform& parent, float height,
                                                     float positionY);
  static engine::ui::VerticalLayout& AddVertical(engine::ui::RectTransform& parent);

  // A text "Text" in the default font, best fit, black, centred.
  static engine::ui::Text& AddText(engine::ui::RectTransform& parent, engine::Vector4 anchors, engine::Rect place,
                                   engine::Vector2 pivot);
  static engine::ui::Text& AddText(engine::ui::RectTransform& parent, engine::Vector2 anchorMin,
                                   engine::Vector2 anchorMax, float height);
  // A row across the top of the parent showing the label.
  static engine::ui::Text& AddText(std::string label, engine::ui::RectTransform& parent, float height,
                                   float positionY);

  // A grey "Button" with a full-size centred label; `onClick` is its click listener.
  static engine::ui::Button& AddButton(engine::ui::RectTransform& parent, std::string label,
                                       std::function<void()> onClick);
  // A grey "Toggle" with its "Flag" and label; `onChange` hears the changes
  // after the initial value, not the initial value itself.
  static engine::ui::Toggle& AddToggle(engine::ui::RectTransform& parent, std::string label, bool isOn,
                                       ToggleCallback onChange);
  // A vertical scroll view "RectView" stretched over the parent, masking its
  // "Content" (of `contentHeight`), which it returns.
  static engine::ui::RectTransform& AddRectView(engine::ui::RectTransform& parent, float contentHeight,
                                                engine::ui::RectTransform*& viewRect);
  // An "InputField" whose text is a full-size code-built text without rich text.
  static engine::ui::InputField& AddInputField(engine::ui::RectTransform& parent);

  static std::shared_ptr<engine::FontAsset> defaultFont();
};

}  // namespace KWO
