#include "game/burrito/drink/vegetable_for_sunsgrita_script.hpp"

#include "game/burrito/drink/sunsgrita_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "tween/tw.hpp"

namespace Cooking {

// The fruits wait on the table's products at scale 0, where world positions
// collapse to the products' origin: the depth is set in local terms, which
// are the world's once the products show at scale 1.
void VegetableForSunsgritaScript::start() {
  if (!m_BoxCollider) m_BoxCollider = KWO::RefTo(object().get_component<engine::BoxCollider2D>());
  const engine::Vector3 at = transform().local_position();
  transform().set_local_position({at.x, at.y, at.y / 100});
}

void VegetableForSunsgritaScript::on_pointer_down() {
  if (!isActive) return;
  KWO::AudioController::PlaySound("FlightOfVegetables", KWO::StreamGroup::FX);
  isActive = false;
  isTaken = true;
  if (m_Shadow) m_Shadow->set_active(false);
  if (m_BoxCollider) m_BoxCollider->set_enabled(false);
  FlyToHand(SunsgritaController::Instance()->TakeVegetable(m_Type));
  OnClick().Invoke(m_Type);
  OnStopTutorial().Invoke();
}

// The tweens are linked to this fruit, so `this` outlives their callbacks.
void VegetableForSunsgritaScript::FlyToHand(float duration) {
  const engine::Transform& hand = *SunsgritaController::Instance()->HandOf(m_Type);
  engine::Transform& fruit = transform();
  if (duration <= 0) {
    fruit.set_position(hand.position());
    fruit.set_euler_angles(hand.euler_angles());
    fruit.set_local_scale(hand.local_scale());
    object().set_active(false);
    return;
  }
  const engine::Ref<engine::Transform> moved = fruit.ref_as<engine::Transform>();
  const engine::Ref<VegetableForSunsgritaScript> self = ref_as<VegetableForSunsgritaScript>();
  engine::tw::rotate(moved, hand.euler_angles(), duration).link(self);
  engine::tw::scale(moved, hand.local_scale(), duration).link(self);
  engine::tw::move(moved, hand.position(), duration).link(self).on_complete([this] { object().set_active(false); });
}

}  // namespace Cooking
