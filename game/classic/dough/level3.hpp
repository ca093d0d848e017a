/*
 * Adds to the shared dough level the state and timings for a mixer, foam and a sieve worked by
 * strokes. Flags link the two halves of the code: delayed callbacks set foaming and sifting, and
 * the per-frame methods read them and count foamTime and siftTime. Durations are in seconds, while
 * the Order constants are sprite sorting orders.
 */
#pragma once

#include <vector>

#include "engine/render/particle_system.hpp"
#include "game/classic/dough/dough_level.hpp"
#include "game/shell/camera/camera_move_controller.hpp"

// The cake dough: two eggs and sugar, the hand mixer with the camera on the
// bowl and the foam, flour through the sieve (sifted by strokes), the whisk,
// splashes and the sponge; then the cake oven.
class level3 : public DoughLevel<level3> {
 public:
  static constexpr float kLineAfterJoy = 0.8F;
  static constexpr float kCameraMove = 2;
  // Counted from the mixer's follow-up. With the foam's 1.5 s, step 5 begins about 4.5 s after it.
  static constexpr float kBeforeFoam = 3;
  static constexpr float kFoamSeconds = 1.5F;
  // A step number, like kAfterSifting, not a duration.
  static constexpr int kAfterFoam = 5;
  static constexpr float kSieveToBowl = 1.5F;
  static constexpr float kSieveInFront = 0.5F;
  static constexpr float kAfterFlourLine = 1;
  // Multiplies timeanim, so the pour wait grows with the clip being waited on.
  static constexpr float kFlourFactor = 1.5F;
  static constexpr float kSiftSeconds = 4;
  static constexpr float kSiftEnable = 0.01F;
  static constexpr int kAfterSifting = 8;
  static constexpr float kSieveBack = 1;
  // The three orders work together: at 130 the sieve draws over the batter's 113, and at 100 it
  // goes behind it.
  static constexpr int kSieveFrontOrder = 130;
  static constexpr int kBatterOrder = 113;
  static constexpr int kSieveRestOrder = 100;
  static constexpr engine::Vector3 kFullSieve{1.075105F, 0.2374325F, 0};
  // Taken off on each stroke frame. From the full width of 1.075105 it takes 303 such frames to
  // use up x.
  static constexpr float kSiftShrinkX = 0.00355F;
  static constexpr float kSiftShrinkY = 0.00059F;

  engine::Ref<engine::Animator> egs;
  engine::Ref<engine::Animator> egs1;
  engine::Ref<engine::Animator> egsvmiske;
  engine::Ref<engine::Animator> egsvmiske1;
  engine::Ref<engine::Animator> saxar;
  engine::Ref<engine::Animator> saxvmiske;
  engine::Ref<engine::Animator> muka;
  engine::Ref<engine::Animator> bankamuka;
  engine::Ref<engine::Animator> mukavmiske;
  engine::Ref<engine::Animator> mikser;
  engine::Ref<engine::Animator> miska;
  engine::Ref<engine::Animator> sitom;
  engine::Ref<engine::SpriteRenderer> sito;
  engine::Ref<engine::SpriteRenderer> tes;
  engine::Ref<engine::SceneObject> sitomuka;
  engine::Ref<engine::ParticleSystem> mukasip;
  engine::Ref<engine::AudioSource> sieveAudio;
  engine::Ref<KWO::CameraMoveController> moveController;

  // The foam phase runs (step 4 after the mixer), and its seconds.
  bool foaming = false;
  float foamTime = 0;
  // Sifting may start (step 7), and the seconds sifted.
  bool sifting = false;
  // Grows only in frames with a stroke, and SieveBack sets it to 0 again.
  float siftTime = 0;

  void awake() override;
  void start() override;
  void update() override;

 protected:
  const char* WaitLine(int step) const override;
  const std::vector<TapStep>& TapSteps() const override { return steps_; }
  void IdleIngredients() override;
  void StepTapped(int step) override;
  void CustomFollowUp(int step) override;
  float ClosingLineDelay() const override { return kLineAfterJoy; }
  void AfterLineWait(int step) override;
  bool SplashHits(const engine::SceneObject& hit) const override;
  bool SpongeReturns() const override { return false; }
  void DropsWiped() override;

 private:
  void MixerWhipped();
  void Foam();
  void Sift();
  void StopSieve();
  void SieveBack();
  void WhiskStep();
  engine::Coroutine FlourThroughSieve();
  engine::Coroutine SieveBackRoutine();

  std::vector<TapStep> steps_;
  // sieve_line_ and sieve_back_ are set once and stay set; sieve_stroke_ falls back to false
  // whenever the sieve stops.
  bool sieve_line_ = false;
  bool sieve_back_ = false;
  bool sieve_stroke_ = false;
};
