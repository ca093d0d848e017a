/*
 * Declares the pan with its drag handlers, the timings of the pour and the scene objects that the
 * pour drives. The skeleton's event and completion handlers carry the work on after the drop, so
 * the public part ends with the pointer release.
 */
#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "skeleton/skeleton_animation.hpp"

// The rice pan: dragged onto its outline, it pours the rice (particles,
// a rising mask), then the screen fades over to the mat choice.
class PanScript : public engine::Script, public engine::PointerHandler {
 public:
  static constexpr float kDropMove = 0.2F;
  static constexpr float kPourMove = 1;
  static constexpr float kMissBack = 0.5F;
  // Particles per unit of time at the start of the pour; kRateFall is the seconds it takes to
  // reach 0.
  static constexpr float kRateStart = 300;
  static constexpr float kRateFall = 2;
  static constexpr float kMaskRise = 2.8F;
  static constexpr float kCoverTime = 0.2F;
  static constexpr int kPouringOrder = 14;

  // Pouring place until the pour begins; afterwards its x is the emission rate that update reads.
  engine::Ref<engine::Transform> m_MovePosition;
  engine::Ref<engine::Transform> m_TakePosition;
  engine::Ref<engine::Transform> m_RiseMask;
  engine::Ref<engine::Transform> m_MaskFinishPosition;
  engine::Ref<engine::ParticleSystem> m_RiceDropParticle;
  engine::Ref<engine::SpriteRenderer> m_PanContur;
  engine::Vector2 m_StartPosition;
  // May be left unset, in which case start takes the component from the pan's own object.
  engine::Ref<engine::skeleton::SkeletonAnimation> m_SkeletonAnimation;
  bool isActive = false;
  bool isDown = false;
  // Exclusive reach around the outline, measured from the pan's position with the hold offset
  // included.
  float range = 0.5F;

  void start() override;
  void update() override;
  void Activate();

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;

 private:
  void OnEvent(engine::skeleton::TrackEntry& entry, const engine::skeleton::EventKey& key);
  void OnComplete(engine::skeleton::TrackEntry& entry);
  void Pour();
  void MaskArrived();
};
