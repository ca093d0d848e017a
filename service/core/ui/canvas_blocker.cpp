/*
 * Relays one component's enable, disable and click callbacks to two events. The events live in the
 * engine's module state, so listeners subscribe without an instance and hear each blocker of that
 * engine.
 */
#include "service/core/ui/canvas_blocker.hpp"

namespace KWO {

namespace {

CanvasBlocker::State& StateOf() { return engine::Engine::current().module_state<CanvasBlocker::State>(); }

}  // namespace

SafeEvent<void(bool)>& CanvasBlocker::OnCanvasLocked() { return StateOf().OnCanvasLocked; }

SafeEvent<void()>& CanvasBlocker::OnClick() { return StateOf().OnClick; }

void CanvasBlocker::on_enable() { OnCanvasLocked().Invoke(true); }

void CanvasBlocker::on_disable() { OnCanvasLocked().Invoke(false); }

void CanvasBlocker::on_pointer_click(engine::ui::PointerEventData& /*data*/) { OnClick().Invoke(); }

}  // namespace KWO
