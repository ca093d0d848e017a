#include "service/core/ui/canvas_constructor.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"

namespace KWO {

namespace ui = engine::ui;

ui::Canvas& CanvasConstructor::CreateCanvas(std::string name, ui::RenderMode renderMode, ui::RectTransform*& rect) {
  engine::SceneObject& object =
      engine::Engine::current().create_object_with_transform<ui::RectTransform>(std::move(name));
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
  CreateCanvas(std::move(name), renderMode, rect).sorting_order = sortingOrder;
  return *rect;
}

void CanvasConstructor::CreateEventSystemIfNotExist() {
  if (ui::EventSystem::current()) return;
  ui::EventSystem& system = ui::ensure_event_system();
  if (auto* module = system.object().get_component<ui::PointerInputModule>()) module->force_module_active = true;
}

}  // namespace KWO
