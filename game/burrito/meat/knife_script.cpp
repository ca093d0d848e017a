/*
 * Carries the knife from its rest pose to the board and back, keeping its animation track and
 * sorting order in step with the trip. `start` records the rest pose, `Action` travels to the
 * target and on arrival begins the cutting animation and hands over to one controller, and
 * `ReturnToStartSettings` tweens back to the recorded pose. The cut goes on until that last call
 * replaces its animation, so the rest pose must be recorded before the knife is sent back.
 */
#include "game/burrito/meat/knife_script.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "game/burrito/meat/cooking_meat_controller.hpp"
#include "game/burrito/slicing/slicing_vegetables_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr int kTrack = 0;
constexpr int kRestOrder = 14;
constexpr int kCuttingOrder = 18;

// `fmod` keeps the sign of its input, hence the second step: 370 gives 10, while -30 stays -30 and
// becomes 330.
float Normalized(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0F);
  return wrapped < 0 ? wrapped + 360.0F : wrapped;
}

}  // namespace

engine::Vector3 NormalizedAngles(engine::Vector3 euler) {
  return {Normalized(euler.x), Normalized(euler.y), Normalized(euler.z)};
}

void KnifeScript::start() {
  if (!m_KnifeSkeelton) {
    m_KnifeSkeelton = KWO::RefTo(object().get_component<engine::skeleton::SkeletonAnimation>());
    // The rest pose is read only along with the skeleton lookup; a knife whose skeleton is already
    // set keeps the pose its fields hold.
    m_StartPosition = transform().position();
    m_StartRotation = NormalizedAngles(transform().euler_angles());
  }
  if (m_KnifeSkeelton) {
    m_KnifeSkeelton->initialize();
    m_KnifeSkeelton->state()->set_animation(kTrack, "Idle_Start", true);
  }
  if (!m_Renderer) {
    m_Renderer = KWO::RefTo(object().get_component<engine::Renderer>());
    if (m_Renderer) m_Renderer->sorting_order = kRestOrder;
  }
}

// The tweens are linked to this knife, so `this` outlives their callbacks.
void KnifeScript::Action() {
  if (m_Renderer) m_Renderer->sorting_order = kCuttingOrder;
  if (m_KnifeSkeelton) m_KnifeSkeelton->state()->set_animation(kTrack, "Prepare", false);
  const engine::Ref<engine::Transform> knife = transform().ref_as<engine::Transform>();
  engine::tw::move(knife, m_TargetPosition->position(), time).link(ref_as<KnifeScript>());
  // Both tweens last `time`, so the end of the turn also marks the arrival, and one callback is
  // enough to start the cut.
  engine::tw::rotate(knife, m_SlicingRotation, time).link(ref_as<KnifeScript>()).on_complete([this] {
    if (m_KnifeSkeelton) m_KnifeSkeelton->state()->set_animation(kTrack, "SMASH", true);
    HandOver();
  });
}

void KnifeScript::HandOver() {
  if (m_Type != 0) {
    CookingMeatController::Instance()->StartSlicing();
  } else {
    SlicingVegetablesController::Instance()->StartSlicing();
  }
}

void KnifeScript::ReturnToStartSettings() {
  if (m_KnifeSkeelton) m_KnifeSkeelton->state()->set_animation(kTrack, "Idle_Start", true);
  const engine::Ref<engine::Transform> knife = transform().ref_as<engine::Transform>();
  engine::tw::move(knife, m_StartPosition, time).link(ref_as<KnifeScript>());
  engine::tw::rotate(knife, m_StartRotation, time).link(ref_as<KnifeScript>());
  if (m_Renderer) m_Renderer->sorting_order = kRestOrder;
}

}  // namespace Cooking
