#include "service/core/ui/canvas_blocker.hpp"

#include "engine/core/engine.hpp"

namespace KWO {

namespace {

CanvasBlocker::Events& EventsOf() { return engine::Engine::current().module_state<CanvasBlocker::Events>(); }

}  // namespace

Subscription<void(bool)> CanvasBlocker::OnCanvasLocked() { return {EventsOf().canvasLocked, nullptr}; }
Subscription<void()> CanvasBlocker::OnClick() { return {EventsOf().click, nullptr}; }

void CanvasBlocker::on_enable() { EventsOf().canvasLocked.Invoke(true); }
void CanvasBlocker::on_disable() { EventsOf().canvasLocked.Invoke(false); }
void CanvasBlocker::on_pointer_click(engine::ui::PointerEventData& /*data*/) { EventsOf().click.Invoke(); }

}  // namespace KWO
