/*
 * Supplies a finger template built in code, so the tests can choose the length of its animations.
 * The table of lengths becomes a skeleton with one animation for each entry, and the template
 * carrying it is registered at the path the finger manager uses. Tests take their expected times
 * from the same table. They step in frames of 0.01 s, because the shell's 0.1 s would be half of
 * the shortest clip.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "../shell_fixture.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/resources/resources.hpp"
#include "game/shell/tutorials/finger_manager.hpp"
#include "game/shell/tutorials/finger_utils.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_data.hpp"

namespace KWO::testing {

// Animation lengths of the test finger, chosen apart from each other and
// from the shipped ones.
inline const std::map<std::string, float>& TestFingerLengths() {
  // The directions of one gesture share a length, since the manager's lengths hold one number for
  // a gesture: 0.6 for swipes, 0.9 for pointing.
  static const std::map<std::string, float> lengths = {
      {"Tap", 0.5F},
      {"Tap_Down", 0.2F},
      {"Tap_Up", 0.2F},
      {"Tap_Down_Idle", 1.0F},
      {"Idle", 1.0F},
      {"Tap_Scaling", 0.6F},
      {"Double_Tap", 0.8F},
      {"Shake", 0.4F},
      {"Zoom_In", 0.3F},
      {"Zoom_Out", 0.3F},
      {"Twist_ClockWise", 0.7F},
      {"Twist_CounterClockWise", 0.7F},
      {"Point_Up", 0.9F},
      {"Point_Down", 0.9F},
      {"Point_Left", 0.9F},
      {"Point_Right", 0.9F},
      {"Wipe", 1.1F},
      {"Swipe_Up", 0.6F},
      {"Swipe_Down", 0.6F},
      {"Swipe_Left", 0.6F},
      {"Swipe_Right", 0.6F},
      {"Swipe_Up_Stationary", 0.6F},
      {"Swipe_Down_Stationary", 0.6F},
      {"Swipe_Left_Stationary", 0.6F},
      {"Swipe_Right_Stationary", 0.6F},
  };
  return lengths;
}

// A single bone is enough, as the tests look at the names, durations and loop flags of the
// animations and not at a pose.
inline std::shared_ptr<engine::skeleton::SkeletonData> TestFingerSkeleton() {
  auto data = std::make_shared<engine::skeleton::SkeletonData>();
  data->bones.push_back({.name = "root"});
  for (const auto& [name, length] : TestFingerLengths()) {
    engine::skeleton::Animation animation;
    animation.name = name;
    animation.duration = length;
    data->animations.push_back(std::move(animation));
  }
  return data;
}

// A finger template made in code over the test skeleton, at the template's resource path.
inline void AddTestFingerTemplate(engine::Engine& engine) {
  engine.resources().code_templates().add(FingerManager::kFingerPrefabPath, [](engine::SceneObject& root) {
    auto& skeleton = root.add_component<engine::skeleton::SkeletonAnimation>();
    skeleton.skeleton_data = TestFingerSkeleton();
    skeleton.initial_animation = "Idle";
    skeleton.loop = true;
    // This link is what lets the finger play clips; a Finger without it logs a null Anim error
    // when asked to animate.
    root.add_component<KWO_Tutorials::Finger>().skeleton = skeleton.ref_as<engine::skeleton::SkeletonAnimation>();
  });
}

// The shell fixture with the test finger template.
class FingerTest : public ShellTest {
 protected:
  // Registers the template but leaves the manager alone, so a test can still look at the state
  // before Init.
  FingerTest() { AddTestFingerTemplate(engine_); }

  // A name missing from the table throws, so a typing error fails the test instead of giving a
  // length of 0.
  static float Length(const std::string& name) { return TestFingerLengths().at(name); }
  // Gives an empty name when the skeleton has no state yet or the track is idle. The finger itself
  // must be alive and linked to a skeleton.
  static std::string Playing(const engine::Ref<KWO_Tutorials::Finger>& finger, int track = 0) {
    const auto* state = finger->skeleton->state();
    const auto entry = state ? state->current(track) : nullptr;
    return entry ? std::string(entry->animation_name()) : std::string();
  }
  static constexpr double kFineDt = 0.01;
  void StepFine(int frames = 1) { engine_.step_frames(frames, kFineDt); }
  // Fine steps until the predicate holds; false after `frames`.
  template <class Predicate>
  bool StepUntil(Predicate predicate, int frames = 20000) {
    // The predicate is asked before each step, so a condition that already holds costs no frame,
    // and once more after the last step. The default cap is 200 s of game time.
    for (int i = 0; i < frames; ++i) {
      if (predicate()) return true;
      StepFine();
    }
    return predicate();
  }
  // Seconds of fine steps.
  void Run(double seconds) { StepFine(static_cast<int>(seconds / kFineDt + 0.5)); }
  // Runs Init each time, which also empties the manager's list of tutorials. For a second finger
  // in one test, ask the manager directly.
  engine::Ref<KWO_Tutorials::Finger> NewFinger() {
    FingerManager::Init();
    return FingerManager::GetAvaliableFinger();
  }
  engine::Transform& Marker(const std::string& name, engine::Vector3 position) {
    engine::SceneObject& object = engine_.create_object(name);
    object.transform().set_position(position);
    return object.transform();
  }
};

}  // namespace KWO::testing
