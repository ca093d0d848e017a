/*
 * Filters touch starts down to those whose picked object lies on the layer looked up in awake,
 * then lets the scene's current step choose the spoon handler.
 */
#include "game/classic/ekler/tap_collider.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/ekler/ekler.hpp"

void TapCollider::awake() { _layerWater = engine::Engine::current().name_to_layer(kWaterLayer); }

void TapCollider::on_enable() { touches_.Subscribe(*this, &TapCollider::OnTouchStarted); }

void TapCollider::on_disable() { touches_.Unsubscribe(); }

void TapCollider::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (touch.over_ui || !touch.picked || touch.picked->layer() != _layerWater) return;
  auto scene = Ekler::Instance();
  if (!scene || scene->IsSpoonAnimationPlay) return;
  // The step is copied first, so a click that moves the scene on cannot also set off the second
  // handler with the same tap.
  const int action = Ekler::Statics().action;
  if (action == Ekler::kDoughWhiskStep) scene->SpoonClick();
  if (action == Ekler::kEggWhiskStep) scene->SpoonClick2();
}
