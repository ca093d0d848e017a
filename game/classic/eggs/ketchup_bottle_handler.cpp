/*
 * Tweens the bottle between poses and plays its squeeze, handing back each duration so that the
 * caller does the waiting. awake has to run first, since it stores the rest pose and finds the
 * skeleton that the other methods use.
 */
#include "game/classic/eggs/ketchup_bottle_handler.hpp"

#include "engine/core/scene_object.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

void KetchupBottleHandler::awake() {
  _startPosition = transform().position();
  _startRotation = transform().euler_angles();
  auto skeletons = object().get_components_in_children<engine::skeleton::SkeletonAnimation>(true);
  if (!skeletons.empty()) _skeletonAnimation = skeletons.front()->ref_as<engine::skeleton::SkeletonAnimation>();
}

float KetchupBottleHandler::Move(engine::Vector3 position, float time, engine::Vector3 rotation) {
  _currentState = State::Move;
  _lastMoveTime = time;
  const auto target = transform().ref_as<engine::Transform>();
  engine::tw::move(target, position, time);
  engine::tw::rotate(target, rotation, time, engine::tw::RotateMode::Beyond360);
  return time;
}

float KetchupBottleHandler::ChangeState(State state) {
  _currentState = state;
  switch (state) {
    case State::Action:
      return Action();
    case State::Idle:
      // The way back reuses the duration of the latest Move: after a move of 0.5 s it takes 0.5 s
      // too, and before any move it takes 0.
      return Move(_startPosition, _lastMoveTime, _startRotation);
    case State::Move:
      break;
  }
  return 0;
}

float KetchupBottleHandler::Action() {
  // entry stays null without a skeleton or its state; the sound is still played and the caller
  // gets 0.
  engine::skeleton::TrackEntryPtr entry;
  if (_skeletonAnimation) {
    _skeletonAnimation->initialize();
    if (auto* state = _skeletonAnimation->state()) entry = state->set_animation(0, _actionAnimationName, false);
  }
  KWO::AudioController::Release(KWO::StreamGroup::FX);
  KWO::AudioController::PlaySound("ketchup", KWO::StreamGroup::FX);
  return entry ? entry->track_time() : 0;
}
