/*
 * Connects the scene's finger to a TutorialController and, when there is a target, moves the
 * finger towards it every frame. Play passes its settings to the controller through Initialize, so
 * later changes to this object's own m_IsMove or m_Delay do not reach the controller until the
 * next Play.
 */
#include "game/shell/tutorials/tutorial_manager.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"

namespace Tutorial {

engine::Ref<TutorialManager> TutorialManager::Instance() {
  return engine::Engine::current().module_state<State>().Instance;
}

void TutorialManager::awake() {
  engine::Engine::current().module_state<State>().Instance = ref_as<TutorialManager>();
}

void TutorialManager::Play(const std::vector<std::optional<TutorialItem>>& _Tutorials, float _Delay,
                           bool _IsHideInDelay, engine::Ref<engine::Transform> _Target, float _MoveSpeed) {
  m_Delay = _Delay;
  m_Target = std::move(_Target);
  // Follow mode is derived from whether a target was given; without one, the previous m_MoveSpeed
  // is kept.
  m_IsMove = !m_Target.is_empty();
  if (m_IsMove) m_MoveSpeed = _MoveSpeed;
  m_IsHideInDelay = _IsHideInDelay;
  // Has to come before the loop, because Initialize empties the controller's list.
  tutorial.Initialize(m_Finger, m_IsMove, m_Delay, m_IsHideInDelay);
  for (std::size_t i = 0; i < _Tutorials.size(); ++i) {
    if (!_Tutorials[i]) {
      engine::log_error("Tutorial " + std::to_string(i) + " is null in TutorialItem list");
      // Entries before the missing one stay in the list until the next Initialize. With the second
      // of three missing, the log names index 1.
      return;
    }
    tutorial.AddTutorialItem(*_Tutorials[i]);
  }
  tutorial.Play();
}

void TutorialManager::update() {
  if (!m_IsMove || !m_Finger || !m_Target || !m_Finger->object().active_self()) return;
  engine::Transform& finger = m_Finger->transform();
  const engine::Vector3 from = finger.position();
  const engine::Vector3 to = m_Target->position();
  // Both points are flattened, so the finger ends up at z 0. At speed 3 and a frame of 0.02 s it
  // moves at most 0.06 units.
  const engine::Vector3 step =
      engine::Vector3::move_towards(engine::Vector3(from.x, from.y, 0), engine::Vector3(to.x, to.y, 0),
                                    m_MoveSpeed * engine::Engine::current().time().delta_time());
  finger.set_position(step);
}

}  // namespace Tutorial
