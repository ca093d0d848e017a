/*
 * Drives the mascot through animator triggers, a talk flag and coroutines. Talk and Move each keep
 * the handle of the routine they started last, so that the next call can stop it first. A third
 * routine, begun in start, loops on its own and plays a joy when it finds the mascot idle.
 */
#include "game/classic/jam/gubbo.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "tween/tw.hpp"

void Gubbo::awake() {
  animator = KWO::RefTo(object().get_component<engine::Animator>());
}

void Gubbo::start() { start_routine(engine::routine(WaitTime())); }

void Gubbo::LookSide(Direction side) {
  transform().set_euler_angles(side == Direction::Left ? engine::Vector3{0, 180, 0} : engine::Vector3{0, 0, 0});
}

engine::RoutineHandle Gubbo::Move(engine::Vector3 point, float time, Direction start, Direction end) {
  stop_routine(moveroutine);
  moveroutine = start_routine(engine::routine(MoveRoutine(point, time, start, end)));
  return moveroutine;
}

void Gubbo::StopMove() {
  if (!moveroutine.was_started()) return;
  stop_routine(moveroutine);
  SetTrigger(idleHash);
}

engine::RoutineHandle Gubbo::Talk(std::span<const std::string> soundName) {
  stop_routine(talkroutine);
  // Stopping the routine only ends the wait; the clips belong to the audio controller, so the
  // voice group is released separately.
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  // The names are copied because the span may point into a list that dies when Talk returns, as in
  // the variadic overload, while the routine still needs them.
  talkroutine = start_routine(engine::routine(TalkRoutine({soundName.begin(), soundName.end()})));
  return talkroutine;
}

void Gubbo::StopTalk() {
  if (!talkroutine.was_started()) return;
  stop_routine(talkroutine);
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  // The stopped routine never reaches its own last line, so the flag is cleared here.
  if (animator) animator->set_bool(talkHash, false);
}

void Gubbo::PlayRandomJoy() {
  const std::array joys{interestedHash, interestedKakeHash, helpPankakeHash, joyGubboSpoonHash};
  SetTrigger(joys[static_cast<std::size_t>(engine::Engine::current().random().range(0, 4))]);
}

void Gubbo::PlayAnimation(int id) { SetTrigger(static_cast<std::uint32_t>(id)); }

engine::Coroutine Gubbo::MoveRoutine(engine::Vector3 point, float time, Direction start, Direction end) {
  if (start != Direction::None) LookSide(start);
  SetTrigger(walkJoyHash);
  const auto walk = engine::tw::move(transform().ref_as<engine::Transform>(), point, time).ease(engine::tw::Ease::Linear);
  co_yield engine::tw::wait_for_completion(walk);
  SetTrigger(idleHash);
  if (end != Direction::None) LookSide(end);
}

engine::Coroutine Gubbo::TalkRoutine(std::vector<std::string> soundName) {
  if (animator) animator->set_bool(talkHash, true);
  const auto sound = KWO::AudioController::PlaySound(std::span<const std::string>(soundName), KWO::StreamGroup::VOICE,
                                                     0, 1, false);
  co_yield engine::wait_seconds(sound.TimeLeft());
  if (animator) animator->set_bool(talkHash, false);
}

engine::Coroutine Gubbo::WaitTime() {
  co_yield engine::wait_seconds(kFirstJoyCheck);
  while (true) {
    // Checks fall 5, 13, 21 seconds after the start and so on; in any state but idle the turn is
    // skipped, so a walk is not cut short.
    if (animator && animator->current_state_info(0).is_name("idle")) PlayRandomJoy();
    co_yield engine::wait_seconds(kJoyCheckEvery);
  }
}

void Gubbo::SetTrigger(std::uint32_t hash) {
  if (animator) animator->set_trigger(hash);
}
