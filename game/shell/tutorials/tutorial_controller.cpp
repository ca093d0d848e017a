/*
 * Runs a list of tutorial steps on one skeleton finger, driven by events instead of an update
 * loop. Initialize clears the list and subscribes, items are added next, and Play starts the first
 * step. A step ends through the skeleton's complete event or its path tween, and both lead to
 * Advance, which starts the next step or ends the cycle. EndCycle schedules the restart or carries
 * out a postponed stop. Tween callbacks hold a handle tied to token_, so they do nothing once the
 * controller is gone.
 */
#include "game/shell/tutorials/tutorial_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "tween/tw.hpp"

namespace Tutorial {

TutorialController::~TutorialController() {
  // Delegates and tween callbacks share this token and may outlive the controller; clearing the
  // flag tells them that the raw pointer is no longer valid.
  token_->alive = false;
}

engine::Event<>& TutorialController::FirstStart() {
  return engine::Engine::current().module_state<State>().FirstStart;
}

engine::Event<>& TutorialController::StartNewCycle() {
  return engine::Engine::current().module_state<State>().StartNewCycle;
}

engine::Delegate<void(engine::skeleton::TrackEntry&)> TutorialController::CompleteHandler() {
  // Adding and removing each build a new delegate, so matching them rests on the bound key, not on
  // the lambda object.
  return engine::Delegate<void(engine::skeleton::TrackEntry&)>::bind(
      token_, [this](engine::skeleton::TrackEntry& entry) { OnAnimationComplete(entry); }, this);
}

void TutorialController::Initialize(const engine::Ref<engine::skeleton::SkeletonAnimation>& _Finger,
                                    bool _IsMove, float _Delay, bool _IsHideInDelay) {
  m_CurrentStep = 0;
  m_IsFinishCurrentCycle = false;
  m_Finger = _Finger;
  if (!m_FingerRenderer) m_FingerRenderer = _Finger;
  // The animation state may not exist before initialize(), and without a state there is no
  // complete event to subscribe to.
  if (!m_Finger->state()) m_Finger->initialize();
  if (engine::skeleton::AnimationState* state = m_Finger->state()) state->complete.add(CompleteHandler());
  // Items must be added after Initialize, because earlier ones are dropped here.
  m_AnimationList.clear();
  m_IsMove = _IsMove;
  m_Delay = _Delay;
  m_IsHideInDelay = _IsHideInDelay;
}

void TutorialController::AddTutorialItem(TutorialItem _tutorial) {
  m_AnimationList.push_back(std::move(_tutorial));
}

// Without an explicit sorting order this overload uses 25, whereas an item built directly gets
// TutorialItem::kSortingOrder, which is 50.
void TutorialController::AddTutorialItem(FingerAnimations _AnimationName, int _TrackIndex,
                                         const engine::Vector3& _StartPosition,
                                         std::vector<engine::Vector3> _Path, bool _Loop, float _Time,
                                         int _SortingOrder, int _Layer, std::string _SortingLayerName) {
  m_AnimationList.emplace_back(_AnimationName, _TrackIndex, _StartPosition, std::move(_Path), _Loop, _Time,
                               _SortingOrder, _Layer, std::move(_SortingLayerName));
}

void TutorialController::Play() {
  // StartStep indexes the list without a check, so an empty one has to be refused here, before
  // FirstStart is raised.
  if (m_AnimationList.empty()) {
    engine::log_error("Tutorial item list is EMPTY. Add TutorialItem");
    return;
  }
  FirstStart().raise();
  m_CurrentStep = 0;
  StartStep();
}

void TutorialController::StartStep() {
  if (!m_Finger) return;
  const TutorialItem& step = m_AnimationList[static_cast<std::size_t>(m_CurrentStep)];
  engine::SceneObject& finger = m_Finger->object();
  // StartNewCycle depends on the finger being hidden. If it stays visible during the delay, the
  // next cycle starts without raising the event.
  if (!finger.active_self()) {
    finger.set_active(true);
    StartNewCycle().raise();
  }
  finger.transform().set_position(step.m_StartPosition);
  if (step.m_AnimationName != FingerAnimations::None && m_Finger->state()) {
    m_Finger->state()->set_animation(step.m_TrackIndex, engine::enum_name(step.m_AnimationName), step.m_Loop);
  }
  // In follow mode the finger is moved from outside, so a path tween would compete for the same
  // position.
  if (!m_IsMove && !step.m_Path.empty()) {
    engine::tw::path(finger.transform().ref_as<engine::Transform>(), step.m_Path, step.m_Time,
                     engine::tw::PathType::CatmullRom, engine::tw::PathMode::Full3D)
        .ease(engine::tw::Ease::Linear)
        .on_complete([self = Handle()] {
          if (self) self->Advance();
        });
  }
  finger.set_layer(step.m_Layer);
  if (m_FingerRenderer) {
    m_FingerRenderer->sorting_order = step.m_SortingOrder;
    m_FingerRenderer->set_sorting_layer_name(step.m_SortingLayerName);
  }
}

void TutorialController::OnAnimationComplete(const engine::skeleton::TrackEntry& entry) {
  if (!m_Finger || !m_Finger->object().active_self()) return;
  if (m_AnimationList.empty()) return;
  const TutorialItem& step = m_AnimationList[static_cast<std::size_t>(m_CurrentStep)];
  // The event covers the whole skeleton, so completions of other clips are ignored. Steps with a
  // path are ignored too, because their tween calls Advance and the step would otherwise end
  // twice.
  if (entry.animation_name() != engine::enum_name(step.m_AnimationName) || !step.m_Path.empty()) return;
  Advance();
}

void TutorialController::Advance() {
  // With three items, leaving step 2 makes the index 3, which ends the cycle instead of reading
  // past the list.
  ++m_CurrentStep;
  if (m_CurrentStep >= static_cast<int>(m_AnimationList.size())) {
    EndCycle();
    return;
  }
  StartStep();
}

void TutorialController::EndCycle() {
  m_CurrentStep = 0;
  // A postponed stop takes effect only here, so the remaining steps of the cycle still play.
  if (m_IsFinishCurrentCycle) {
    Stop(false);
    return;
  }
  if (m_IsHideInDelay && m_Finger) m_Finger->object().set_active(false);
  m_Cycle = engine::tw::delayed_call(m_Delay, [self = Handle()] {
    if (self) self->StartStep();
  });
}

// Stop(true) only sets a flag for EndCycle. Stop(false) ends everything at once but keeps the item
// list; since the handler is removed, Initialize must run again before animation steps can
// advance.
void TutorialController::Stop(bool _IsFinishCurrentCycle) {
  if (_IsFinishCurrentCycle) {
    m_IsFinishCurrentCycle = true;
    return;
  }
  m_IsFinishCurrentCycle = false;
  if (m_Finger) {
    if (engine::skeleton::AnimationState* state = m_Finger->state()) {
      // Unsubscribing first keeps any completion raised while the tracks are cleared from
      // advancing the list.
      state->complete.remove(CompleteHandler());
      for (const TutorialItem& step : m_AnimationList) state->set_empty_animation(step.m_TrackIndex, 0);
    }
    m_Finger->object().set_active(false);
    engine::tw::kill_target(m_Finger);
    // Path tweens are created on the transform, so killing those on the skeleton reference alone
    // would leave the finger's path running.
    engine::tw::kill_target(m_Finger->transform().ref_as<engine::Transform>());
  }
  // The pending restart is not attached to the finger and is killed separately, even when the
  // finger is already gone.
  if (m_Cycle.is_active()) m_Cycle.kill();
}

}  // namespace Tutorial
