/*
 * Turns holding the bottle over the plate into a timed pour. A press plays Take2, and until
 * OnComplete() sees it end isTake2 keeps the pour from starting. After that update() calls Near()
 * or Away() by the spout's distance from the plate; Near() starts the stream after a short delay
 * and adds up pouring time until Finish() passes control to the controller. Letting go earlier
 * sends the bottle back but keeps the time already poured.
 */
#include "game/rolls/items/sauce_script.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/rolls/data/pointer_world.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/items/rice_manager.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

namespace {

constexpr std::string_view kPourSound = "fx-16";

}  // namespace

void SauceScript::start() {
  m_StartPosition = transform().position();
  if (!m_SkeletonAnimation) m_SkeletonAnimation = KWO::RefTo(object().get_component<engine::skeleton::SkeletonAnimation>());
  m_SkeletonAnimation->initialize();
  m_SkeletonAnimation->state()->complete.add(
      engine::Delegate<void(engine::skeleton::TrackEntry&)>::member(this, &SauceScript::OnComplete, life_token()));
  m_SauceRenderer = m_SkeletonAnimation;
  m_StartSortingOrder = m_SauceRenderer->sorting_order;
}

void SauceScript::Activate() {
  isActive = true;
  if (!Rolls::IsTutorial()) return;
  const engine::Vector3 hintAt = transform().position() + engine::Vector3{0, 1, 0};
  Rolls::PlayHint({Rolls::HintStep(Tutorial::FingerAnimations::Tap_Down, hintAt),
                   Rolls::HintPath(Tutorial::FingerAnimations::None, hintAt,
                                   Rolls::HintCircle(m_PlateTransform->position(), kHintRadius), kHintTime)});
  m_SampleSauceSpriteRenderer->object().set_active(true);
  StartSampleSauce(true);
}

void SauceScript::StartSampleSauce(bool direction) {
  // True brightens to full alpha, false dims to 0.4. Each finished tween starts the opposite one,
  // which makes the pulse, and the chain ends if the script is gone by then.
  const engine::Color to{1, 1, 1, direction ? 1 : kPulseLow};
  Rolls::Tagged(engine::tw::color(m_SampleSauceSpriteRenderer, to, kPulseTime))
      .on_complete([self = ref_as<SauceScript>(), direction] {
        if (self) self->StartSampleSauce(!direction);
      });
}

void SauceScript::Init() {
  isActive = false;
  // A finished pour leaves isDown set, because a release is ignored once isActive is off, so it is
  // cleared here for the next press.
  isDown = false;
  m_NowTime = 0;
}

void SauceScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive || isDown) return;
  isDown = true;
  isTake2 = true;
  Play("Take2", false);
  m_SauceRenderer->sorting_order = kHeldOrder;
  Rolls::StopHint();
}

void SauceScript::on_pointer_drag() {
  if (KWO::PauseManager::pauseState() || !isActive || !isDown) return;
  Rolls::MoveTagged(transform().ref_as<engine::Transform>(), Rolls::PointerWorld(), kDragTime);
}

void SauceScript::update() {
  if (!isActive || !isDown) return;
  if (Rolls::PlaneDistance(m_SauceTransform->position(), m_PlateTransform->position()) >= kRange) {
    if (!isTake2) Away();
    return;
  }
  Near();
}

void SauceScript::Away() {
  engine::log_info("Range");
  StreamOff();
  m_SampleSauceSpriteRenderer->object().set_active(true);
  // Away() runs on each update out of range, so Idle is set only when a pour had begun; otherwise
  // the animation would be set anew every frame.
  if (isSauce) Play("Idle", true);
  KWO::Audio::AudioControllerBase::StopSound(kPourSound);
  Brush(false);
  isSauce = false;
}

void SauceScript::Near() {
  if (!isSauce && !isTake2) {
    Play("Pour", true);
    // The handle is kept so that letting go within the delay can cancel the pour.
    _delayCallTween = Rolls::Tagged(engine::tw::delayed_call(kPourDelay, [self = ref_as<SauceScript>()] {
      if (self) self->StartPouring();
    }));
    isSauce = true;
  }
  if (m_NowTime >= m_FinishTime) {
    Finish();
    return;
  }
  // Time counts only while the stream is on, so the start delay adds nothing to it.
  if (!m_Particle->object().active_self()) return;
  m_NowTime += object().engine().time().delta_time();
  // After 2.5 of 5 seconds t is 0.5, and all four channels are set to it.
  const float t = m_NowTime / m_FinishTime;
  m_SauceSmall->color = {t, t, t, t};
  m_Sauce->color = {t, t, t, t};
}

void SauceScript::StartPouring() {
  m_Particle->object().set_active(true);
  m_SampleSauceSpriteRenderer->object().set_active(false);
  KWO::AudioController::PlaySound(kPourSound, KWO::StreamGroup::FX, 1, true);
  m_Particle->play();
  Brush(true);
}

void SauceScript::Finish() {
  // With this off, update() and on_pointer_up() do nothing more, so Finish() runs once per
  // activation.
  isActive = false;
  Back();
  StreamOff();
  Play("Put", false);
  m_SauceRenderer->sorting_order = m_StartSortingOrder;
  Brush(false);
  RolesController::Instance()->KitchenVan();
}

void SauceScript::on_pointer_up() {
  if (!isActive) return;
  engine::log_info("Up");
  _delayCallTween.kill();
  Back();
  StreamOff();
  KWO::Audio::AudioControllerBase::StopSound(kPourSound);
  Play("Put", false);
  Brush(false);
  isDown = false;
  isSauce = false;
}

void SauceScript::StreamOff() {
  m_Particle->stop();
  m_Particle->object().set_active(false);
}

void SauceScript::Back() { Rolls::MoveTagged(transform().ref_as<engine::Transform>(), m_StartPosition, kBackTime); }

void SauceScript::Play(std::string_view animation, bool loop) { m_SkeletonAnimation->state()->set_animation(0, animation, loop); }

void SauceScript::Brush(bool on) {
  RiceManager& brush = *RolesController::Instance()->m_RiceManager;
  brush.isActive = on;
  // Starting from zero makes the first brush pass wait a full interval.
  if (on) brush.timer = 0;
}

void SauceScript::OnComplete(engine::skeleton::TrackEntry& entry) {
  const std::string_view name = entry.animation_name();
  if (name == "Take2") {
    isTake2 = false;
    Play("Idle", true);
  } else if (name == "Put") {
    m_Particle->object().set_active(false);
    // Finish() does not stop the looping sound itself; it ends here when Put completes.
    KWO::Audio::AudioControllerBase::StopSound(kPourSound);
  } else if (name == "Pour2") {
    // Pour2 leads into the looping Pour and starts the stream at once, without the delay used in
    // Near().
    Play("Pour", true);
    StartPouring();
  }
}
