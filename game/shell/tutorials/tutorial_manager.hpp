#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "game/shell/tutorials/tutorial_controller.hpp"

namespace engine {
class Engine;
}

namespace Tutorial {

// The scene's step-list player over its finger. With a target the finger
// follows it in the plane at m_MoveSpeed instead of moving along paths.
class TutorialManager : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<TutorialManager> Instance;
  };

  static constexpr float kMoveSpeed = 3;

  // The manager created last.
  static engine::Ref<TutorialManager> Instance();

  engine::Ref<engine::skeleton::SkeletonAnimation> m_Finger;
  engine::Ref<engine::Transform> m_Target;
  bool m_IsMove = false;
  float m_Delay = 0;
  bool m_IsHideInDelay = true;
  float m_MoveSpeed = kMoveSpeed;
  TutorialController tutorial;

  // A missing step (an empty entry) is an error and nothing plays.
  void Play(const std::vector<std::optional<TutorialItem>>& _Tutorials, float _Delay = 0,
            bool _IsHideInDelay = true, engine::Ref<engine::Transform> _Target = {},
            float _MoveSpeed = kMoveSpeed);
  void Stop(bool complete = false) { tutorial.Stop(complete); }
  void SetIsMove(bool _IsMove) { m_IsMove = _IsMove; }
  void SetTarget(engine::Ref<engine::Transform> _Target) { m_Target = std::move(_Target); }
  void SetDelay(float _Delay) { m_Delay = _Delay; }

  void awake() override;
  void update() override;
};

}  // namespace Tutorial
