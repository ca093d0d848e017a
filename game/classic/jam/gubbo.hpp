#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"

// The jam scenes' mascot: plays its animator's states, walks to points,
// turns left or right, speaks lists of voice clips while "talk" is set and,
// while it idles, now and then plays a random joy.
//
// One talk and one move run at a time: a new Talk or Move stops the routine
// the last one started. A caller waiting on a stopped handle resumes at the
// next routine step (the engine's rule for stopped handles), so a caller
// whose talk was replaced goes on early, without waiting for the new list.
class Gubbo : public engine::Script {
 public:
  enum class Direction { Right = 0, Left = 1, None = 2 };

  static constexpr float kFirstJoyCheck = 5;
  static constexpr float kJoyCheckEvery = 8;

  const std::uint32_t idleHash = engine::Animator::string_to_hash("idle");
  const std::uint32_t interestedHash = engine::Animator::string_to_hash("gubbo_interested");
  const std::uint32_t interestedKakeHash = engine::Animator::string_to_hash("gubbo_interested_kake");
  const std::uint32_t helpPankakeHash = engine::Animator::string_to_hash("gubbo_help_pankake");
  const std::uint32_t joyGubboSpoonHash = engine::Animator::string_to_hash("joy_gubbo_spoon");
  const std::uint32_t talkHash = engine::Animator::string_to_hash("talk");
  const std::uint32_t walkJoyHash = engine::Animator::string_to_hash("walk_joy");

  engine::Ref<engine::Animator> animator;
  engine::RoutineHandle talkroutine;
  engine::RoutineHandle moveroutine;

  void awake() override;
  void start() override;

  // Left faces the mascot left (a half turn about y: sprites mirror and colliders follow); anything else faces right.
  void LookSide(Direction side);
  engine::RoutineHandle Move(engine::Vector3 point, float time, Direction start, Direction end);
  void StopMove();
  // Speaks the clips as one sequence in the voice group.
  engine::RoutineHandle Talk(std::span<const std::string> soundName);
  template <class... Names>
    requires(std::convertible_to<Names, std::string_view> && ...)
  engine::RoutineHandle Talk(std::string_view first, Names... rest) {
    const std::vector<std::string> names{std::string(first), std::string(rest)...};
    return Talk(std::span<const std::string>(names));
  }
  void StopTalk();
  void PlayRandomJoy();
  void PlayAnimation(int id);

 private:
  engine::Coroutine MoveRoutine(engine::Vector3 point, float time, Direction start, Direction end);
  engine::Coroutine TalkRoutine(std::vector<std::string> soundName);
  engine::Coroutine WaitTime();
  void SetTrigger(std::uint32_t hash);
};
