/*
 * Takes one ingredient from its resting place to the pitcher and back after a tap. The
 * controller's OnActivate event arms it, the end of the outward tween calls Pour, and the end of
 * the "Use" animation reaches OnComplete, which sends it home and reports to the controller.
 */
#include "game/burrito/drink/other_ingradient_script.hpp"

#include "engine/core/delegate.hpp"
#include "engine/core/scene_object.hpp"
#include "game/burrito/drink/sunsgrita_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr int kTrack = 0;
constexpr float kSoundAfter = 1;
constexpr float kPouringAfter = 0.95F;
constexpr float kPouringEnds = 1.6F;

engine::Delegate<void(engine::skeleton::TrackEntry&)> CompleteOf(OtherIngradientScript* script,
                                                                 void (OtherIngradientScript::*handler)(engine::skeleton::TrackEntry&),
                                                                 const engine::LifeTokenPtr& token) {
  return engine::Delegate<void(engine::skeleton::TrackEntry&)>::member(script, handler, token);
}

}  // namespace

void OtherIngradientScript::start() {
  if (!m_Skeleton) m_Skeleton = KWO::RefTo(object().get_component<engine::skeleton::SkeletonAnimation>());
  if (!m_Collider) m_Collider = KWO::RefTo(object().get_component<engine::BoxCollider2D>());
  m_StartPosition = transform().position();
  // Play initializes the skeleton, so it has to come before state() is used below.
  Play("Idle");
  Particles(false);
  if (m_Skeleton) {
    m_Skeleton->state()->complete.add(CompleteOf(this, &OtherIngradientScript::OnComplete, life_token()));
  }
}

void OtherIngradientScript::on_enable() { SunsgritaController::OnActivate() += KWO::Bind(this, &OtherIngradientScript::Arm); }

void OtherIngradientScript::on_disable() {
  SunsgritaController::OnActivate() -= KWO::Bind(this, &OtherIngradientScript::Arm);
  if (m_Skeleton && m_Skeleton->state()) {
    m_Skeleton->state()->complete.remove(CompleteOf(this, &OtherIngradientScript::OnComplete, life_token()));
  }
}

void OtherIngradientScript::Play(std::string_view animation) {
  if (!m_Skeleton) return;
  m_Skeleton->initialize();
  m_Skeleton->state()->set_animation(kTrack, animation, false);
}

void OtherIngradientScript::Particles(bool on) {
  if (!m_ParticleSystem) return;
  if (on) {
    m_ParticleSystem->play();
  } else {
    m_ParticleSystem->stop();
  }
}

// The tweens and delayed calls are linked to this ingredient, so `this`
// outlives their callbacks.
void OtherIngradientScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive) return;
  OnStopTutorial().Invoke();
  // isActive stays true until the pouring begins, so the collider is what stops a second tap from
  // starting a second flight. Nothing in this class switches it on again.
  if (m_Collider) m_Collider->set_enabled(false);
  // Counted from the tap: with time at 0.5 the move ends first, and this sound comes 0.5 into the
  // pouring.
  After(*this, kSoundAfter, [] { KWO::AudioController::PlaySound("StackingBeans", KWO::StreamGroup::FX); });
  Play("Idle_without_shadow");
  engine::tw::move(transform().ref_as<engine::Transform>(),
                   SunsgritaController::Instance()->GetIngradientTransform()->position(), time)
      .link(ref_as<OtherIngradientScript>())
      .on_complete([this] { Pour(); });
}

void OtherIngradientScript::Pour() {
  Play("Use");
  // Both delays count from the start of "Use", so the particles run from 0.95 to 1.6, about 0.65
  // in all.
  After(*this, kPouringAfter, [this] {
    KWO::AudioController::PlaySound("Salt", KWO::StreamGroup::FX);
    Particles(true);
    // CompleteCurrentIngradient passes over ingredients that are no longer active when it looks
    // for the next one to hint at.
    isActive = false;
  });
  After(*this, kPouringEnds, [this] { Particles(false); });
}

void OtherIngradientScript::OnComplete(engine::skeleton::TrackEntry& entry) {
  // The idle animations complete on this track too; without the name check their ends would send
  // the ingredient home and count it again.
  if (entry.animation_name() != "Use") return;
  // Covers a "Use" animation that ends before the delayed stop in Pour.
  Particles(false);
  Play("Idle_without_shadow");
  engine::tw::move(transform().ref_as<engine::Transform>(), m_StartPosition, time)
      .link(ref_as<OtherIngradientScript>())
      .on_complete([] { SunsgritaController::Instance()->CompleteCurrentIngradient(); });
}

}  // namespace Cooking
