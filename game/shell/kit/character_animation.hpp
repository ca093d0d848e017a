#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/animator/state_behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_data.hpp"
#include "skeleton/skeleton_graphic.hpp"

namespace KWO {

// Idle chooser of the talking character: "idle_talk" while it talks (and FX
// is not muted), else every `timetalk` seconds "idle" and one of four
// triggers at random. Called every frame with 7 s and no talking.
class VimsaAnimatorController : public engine::Script {
 public:
  static constexpr float kIdleSeconds = 7;

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<VimsaAnimatorController> Instance;
  };

  engine::Ref<engine::Animator> vimsaAnim;
  std::array<std::string, 4> nmanim;
  float timeranimation = 0;
  float timetalk = 0;

  static engine::Ref<VimsaAnimatorController> Instance();

  void awake() override;
  void start() override;
  void update() override;
  void AnimatorVimmsa(float time = kIdleSeconds, bool talk = true);

 private:
  void PlayRandomIdle();
};

// A state behaviour: entering its animator state plays `AnimationName` on
// track 0 of the skeleton on the animator's object (found once).
class SkeletonStateHandler : public engine::StateBehaviour {
 public:
  std::string AnimationName;
  float AnimationSpeed = 1;
  bool isLoopAnimation = false;
  engine::Ref<engine::skeleton::SkeletonAnimation> _skeletonAnimation;

  // Reads the fields of the controller's behaviour entry.
  static std::unique_ptr<engine::StateBehaviour> Create(engine::BehaviourFields fields);
  void on_state_enter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Shows entry `Index` of `AttachmentName` on slot `SlotName` at the first frame.
class SkeletonAttachmentHandler : public engine::Script {
 public:
  std::string SlotName;
  std::vector<std::string> AttachmentName;
  int Index = 0;
  engine::Ref<engine::skeleton::SkeletonAnimation> _skeletonAnimation;

  void awake() override;
  void start() override;
};

}  // namespace KWO

namespace Zemblo {

// Combines the listed skins into "character-base" (later skins win) on the
// UI skeleton, else the world skeleton; keeps the combined skin alive.
class SetCurrentSkins : public engine::Script {
 public:
  engine::Ref<engine::skeleton::SkeletonGraphic> skeletonGraphic;
  engine::Ref<engine::skeleton::SkeletonAnimation> skeletonAnimation;
  bool isStartSetup = false;
  std::vector<std::string> listSkins;
  engine::skeleton::Skeleton* skeletonAnim = nullptr;

  void start() override;
  // NullReferenceError "skeletonAnim == null" without a skeleton.
  void Setup();
  engine::skeleton::Skeleton* GetSkeletonAnimation();
  void EquipSkins();
  std::unique_ptr<engine::skeleton::Skin> GetCombinedSkin() const;
  void UpdateCombinedSkin(std::unique_ptr<engine::skeleton::Skin> combinedSkin);

 private:
  std::unique_ptr<engine::skeleton::Skin> combined_;
};

}  // namespace Zemblo
