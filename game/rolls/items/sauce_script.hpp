#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "tween/tween.hpp"

// The sauce bottle: held with its spout over the rice plate it pours (a
// stream, a looping sound, the rice brush on, the sauce sprites fading in);
// after enough pouring it goes back by itself and the stirring step begins.
class SauceScript : public engine::Script, public engine::PointerHandler {
 public:
  static constexpr float kRange = 1.3F;
  static constexpr float kPourDelay = 0.25F;
  static constexpr float kBackTime = 0.5F;
  static constexpr float kDragTime = 0.1F;
  static constexpr float kPulseTime = 0.5F;
  static constexpr float kPulseLow = 0.4F;
  static constexpr float kHintRadius = 0.8F;
  static constexpr float kHintTime = 4.5F;
  static constexpr int kHeldOrder = 50;

  engine::Ref<engine::Transform> m_PlateTransform;
  engine::Ref<engine::Transform> m_SauceTransform;
  engine::Ref<engine::ParticleSystem> m_Particle;
  engine::Ref<engine::SpriteRenderer> m_Sauce;
  engine::Ref<engine::SpriteRenderer> m_SauceSmall;
  engine::Ref<engine::SpriteRenderer> m_SampleSauceSpriteRenderer;
  engine::Ref<engine::skeleton::SkeletonAnimation> m_SkeletonAnimation;
  engine::Vector3 m_StartPosition;
  bool isActive = false;
  bool isDown = false;
  engine::Ref<engine::Renderer> m_SauceRenderer;
  int m_StartSortingOrder = 0;
  bool isSauce = false;
  float m_NowTime = 0;
  float m_FinishTime = 5;
  bool isTake2 = false;
  engine::tw::Tween _delayCallTween;

  void start() override;
  void update() override;
  void Activate();
  void StartSampleSauce(bool direction);
  void Init();

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;

 private:
  void Away();
  void Near();
  void StartPouring();
  void Finish();
  void StreamOff();
  void Back();
  void Play(std::string_view animation, bool loop);
  static void Brush(bool on);
  void OnComplete(engine::skeleton::TrackEntry& entry);
};
