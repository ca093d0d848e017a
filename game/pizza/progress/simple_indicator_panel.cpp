/*
 * Slides and turns a panel between two places with tweens, and subscribes it to a tool's progress
 * events. Connecting and disconnecting build their delegates through the same helper from the same
 * object, method and token, so that the pairs match.
 */
#include "game/pizza/progress/simple_indicator_panel.hpp"

#include "tween/tw.hpp"

void SimpleIndicatorPanel::SetPanelVisible(bool value) {
  // Comes before the early return, so particles stop even when there is nowhere to move.
  SetParticlesActive(false);
  const engine::Ref<engine::Transform>& place = value ? visiblePosition : invisiblePosition;
  if (!panelRect || !place) return;
  engine::tw::rotate(panelRect, place->euler_angles(), movingSpeed);
  // The callback tests its ref because the panel may be destroyed during the slide.
  engine::tw::move(panelRect, place->position(), movingSpeed)
      .on_complete([self = ref_as<SimpleIndicatorPanel>(), value] {
        if (self && value) self->SetParticlesActive(true);
      });
}

template <class Arg>
engine::Delegate<void(Arg)> SimpleIndicatorPanel::Handler(void (IndicatorPanel::*method)(Arg)) {
  // SetPanelVisible is virtual, so binding it through the base still reaches this class's
  // override.
  return engine::Delegate<void(Arg)>::member(static_cast<IndicatorPanel*>(this), method, life_token());
}

void SimpleIndicatorPanel::ConnectInterface(IIndicatorController& controller) {
  controller.AddIncrementIndicatorProgress(Handler(&IndicatorPanel::IncrementIndicatorProgress));
  controller.AddSetIndicatorProgress(Handler(&IndicatorPanel::SetIndicatorProgress));
  controller.AddSetIndicatorMaxValue(Handler(&IndicatorPanel::SetIndicatorMaxValue));
  controller.AddSetIndicatorVisible(Handler(&IndicatorPanel::SetPanelVisible));
}

void SimpleIndicatorPanel::DisconnectInterface(IIndicatorController& controller) {
  controller.RemoveIncrementIndicatorProgress(Handler(&IndicatorPanel::IncrementIndicatorProgress));
  controller.RemoveSetIndicatorProgress(Handler(&IndicatorPanel::SetIndicatorProgress));
  controller.RemoveSetIndicatorMaxValue(Handler(&IndicatorPanel::SetIndicatorMaxValue));
  controller.RemoveSetIndicatorVisible(Handler(&IndicatorPanel::SetPanelVisible));
}
