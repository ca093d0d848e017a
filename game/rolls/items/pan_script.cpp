/*
 * Drags the rice pan to its outline and then runs the pour as a chain of callbacks. A hit in
 * on_pointer_up moves the pan to the pouring place, Pour starts the "Take" animation, and that
 * animation's "MaskEvent" starts the particles and the rising mask. When the mask arrives, the
 * transition to the mat step begins, while the end of "Take" stops the particles on its own.
 * m_MovePosition serves twice, first as the pouring place and then as the carrier of the emission
 * rate.
 */
#include "game/rolls/items/pan_script.hpp"

#include "engine/core/scene_object.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/rolls/data/pointer_world.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "skeleton/skeleton_data.hpp"
#include "tween/tw.hpp"

namespace {

constexpr engine::Vector3 kHeld{-0.5F, 0.5F, 0};
constexpr float kHintRaise = 0.7F;
constexpr float kHintTime = 2;

}  // namespace

void PanScript::start() {
  if (!m_SkeletonAnimation) m_SkeletonAnimation = KWO::RefTo(object().get_component<engine::skeleton::SkeletonAnimation>());
  // Comes before state() is read, since the state is dereferenced at once to attach the two
  // handlers.
  m_SkeletonAnimation->initialize();
  engine::skeleton::AnimationState& state = *m_SkeletonAnimation->state();
  state.complete.add(engine::Delegate<void(engine::skeleton::TrackEntry&)>::member(this, &PanScript::OnComplete,
                                                                                  life_token()));
  state.event.add(engine::Delegate<void(engine::skeleton::TrackEntry&, const engine::skeleton::EventKey&)>::member(
      this, &PanScript::OnEvent, life_token()));
  const engine::Vector3 position = transform().position();
  m_StartPosition = {position.x, position.y};
  m_RiceDropParticle->stop();
}

void PanScript::update() {
  if (m_RiceDropParticle && m_RiceDropParticle->is_playing()) {
    // The rate is read from the x coordinate that OnEvent tweens from 300 down to 0, which makes
    // the rice thin out during the pour.
    m_RiceDropParticle->rate_over_time = m_MovePosition->position().x;
  }
}

void PanScript::Activate() {
  isActive = true;
  m_PanContur->object().set_active(true);
  DataScript::Instance()->StartAnimation(m_PanContur, 0.5F, false);
  const engine::Vector3 hintAt = transform().position() + engine::Vector3{0, kHintRaise, 0};
  Rolls::PlayHint({Rolls::HintStep(Tutorial::FingerAnimations::Tap_Down, hintAt),
                   Rolls::HintPath(Tutorial::FingerAnimations::None, hintAt, {m_PanContur->transform().position()},
                                   kHintTime)});
}

void PanScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive || isDown) return;
  Rolls::StopHint();
  isDown = true;
}

void PanScript::on_pointer_drag() {
  if (KWO::PauseManager::pauseState() || !isActive) return;
  // The pan hangs up and to the left of the pointer, and the drop test measures the pan, not the
  // pointer. With the pointer right on the outline the pan is about 0.71 away, outside the default
  // range of 0.5, so it has to be held lower and further right.
  transform().set_position(Rolls::PointerWorld() + kHeld);
}

// Works during a pause too, so a pan released then is not left hanging where it was dropped.
void PanScript::on_pointer_up() {
  if (!isActive) return;
  const engine::Ref<engine::Transform> self = transform().ref_as<engine::Transform>();
  if (Rolls::PlaneDistance(transform().position(), m_PanContur->transform().position()) < range) {
    // Closes the step first, so further drag events leave the pan to the tween.
    isActive = false;
    m_PanContur->object().set_active(false);
    DataScript::Instance()->StopAnimation();
    m_SkeletonAnimation->sorting_order = kPouringOrder;
    Rolls::MoveTaggedLinear(self, m_MovePosition->position(), kDropMove).on_complete([pan = ref_as<PanScript>()] {
      if (pan) pan->Pour();
    });
    return;
  }
  isDown = false;
  Rolls::MoveTagged(self, {m_StartPosition.x, m_StartPosition.y, 0}, kMissBack);
}

void PanScript::Pour() {
  m_SkeletonAnimation->state()->set_animation(0, "Take", false);
  Rolls::MoveTagged(transform().ref_as<engine::Transform>(), m_TakePosition->position(), kPourMove);
}

void PanScript::OnEvent(engine::skeleton::TrackEntry& /*entry*/, const engine::skeleton::EventKey& key) {
  // Other events of the skeleton pass through here as well, and an event may come without data, so
  // the pointer is tested before the name.
  if (key.data == nullptr || key.data->name != "MaskEvent") return;
  KWO::AudioController::PlaySound("fx-3");
  // From here on this transform holds a number, not a place. The pan's own move read its position
  // earlier, in on_pointer_up.
  m_MovePosition->set_position({kRateStart, 0, 0});
  Rolls::Tagged(engine::tw::move_x(m_MovePosition, 0, kRateFall));
  m_RiceDropParticle->play();
  // The mask takes 2.8 seconds while the rate falls to 0 in 2, so the flow has run dry before the
  // mask arrives and the next step is called.
  Rolls::MoveTagged(m_RiseMask, m_MaskFinishPosition->position(), kMaskRise).on_complete([pan = ref_as<PanScript>()] {
    if (pan) pan->MaskArrived();
  });
}

void PanScript::MaskArrived() {
  KWO::SceneLoader::OverrideBannerSettings(true, KWO::AdPosition::BottomRight);
  const engine::Ref<RolesController> controller = RolesController::Instance();
  KWO::SceneLoader::SimulateTransition(KWO::Bind(controller.get(), &RolesController::TakeBambook), false, kCoverTime);
}

void PanScript::OnComplete(engine::skeleton::TrackEntry& entry) {
  // The handler hears the end of other animations too; only the end of "Take" may stop the rice.
  if (entry.animation_name() == "Take") m_RiceDropParticle->stop();
}
