#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.hpp"
#include "engine/core/event.hpp"
#include "engine/core/life_token.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/renderer.hpp"
#include "game/shell/tutorials/tutorial_item.hpp"
#include "skeleton/animation_state.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "tween/tween.hpp"

namespace engine {
class Engine;
}

namespace Tutorial {

// Plays a list of steps on one skeleton finger: each step places the finger,
// plays its animation and waits for that animation's end or moves the finger
// along its path; after the last step the finger hides (optionally), waits
// m_Delay of scaled time and the list starts again, until stopped.
// Initialize subscribes to the skeleton's complete event on every call and
// Stop unsubscribes once.
class TutorialController {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Event<> FirstStart;
    engine::Event<> StartNewCycle;
  };

  TutorialController() = default;
  TutorialController(const TutorialController&) = delete;
  TutorialController& operator=(const TutorialController&) = delete;
  ~TutorialController();

  // Raised when a list starts, and when a step shows the hidden finger again.
  static engine::Event<>& FirstStart();
  static engine::Event<>& StartNewCycle();

  engine::Ref<engine::skeleton::SkeletonAnimation> m_Finger;
  engine::Ref<engine::Renderer> m_FingerRenderer;
  bool m_IsMove = false;
  float m_Delay = 0;
  bool m_IsHideInDelay = true;
  std::vector<TutorialItem> m_AnimationList;
  int m_CurrentStep = 0;
  engine::tw::Tween m_Cycle;
  bool m_IsFinishCurrentCycle = false;

  void Initialize(const engine::Ref<engine::skeleton::SkeletonAnimation>& _Finger, bool _IsMove = false,
                  float _Delay = 0, bool _IsHideInDelay = true);
  void AddTutorialItem(TutorialItem _tutorial);
  void AddTutorialItem(FingerAnimations _AnimationName, int _TrackIndex,
                       const engine::Vector3& _StartPosition, std::vector<engine::Vector3> _Path, bool _Loop,
                       float _Time, int _SortingOrder = 25, int _Layer = 0,
                       std::string _SortingLayerName = TutorialItem::kSortingLayerName);
  void Play();
  // With true, the list ends when the current cycle ends.
  void Stop(bool _IsFinishCurrentCycle = false);

 private:
  engine::Ref<TutorialController> Handle() { return {this, token_}; }
  engine::Delegate<void(engine::skeleton::TrackEntry&)> CompleteHandler();
  void StartStep();
  void OnAnimationComplete(const engine::skeleton::TrackEntry& entry);
  void Advance();
  void EndCycle();

  engine::LifeTokenPtr token_ = std::make_shared<engine::LifeToken>();
};

}  // namespace Tutorial
