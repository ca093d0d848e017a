#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/scene_object.hpp"
#include "game/rolls/rolls_fixture.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_data.hpp"

namespace Burrito::testing {

namespace sk = engine::skeleton;

// Skeleton data with one bone and the named animations of the given lengths.
inline std::shared_ptr<sk::SkeletonData> SkeletonWith(std::initializer_list<std::pair<const char*, float>> animations) {
  auto data = std::make_shared<sk::SkeletonData>();
  data->bones.push_back({.name = "root"});
  for (const auto& [name, duration] : animations) {
    sk::Animation animation;
    animation.name = name;
    animation.duration = duration;
    data->animations.push_back(std::move(animation));
  }
  return data;
}

// The rolls' test engine (shell services, clips by length) for the burrito's
// scripts built in code. The placeholder voices of the shipped scenes are left
// out, so each line lasts as long as the clip a test gives it.
class BurritoTest : public Rolls::testing::RollsTest {
 protected:
  BurritoTest() : RollsTest(KWO::testing::GeneratedArt::LeftOut) {}

  // A character of the hub: "Idle2" 2 s, "Mouth" 0.3 s.
  sk::SkeletonAnimation& Character(const std::string& name) {
    auto& character = engine_.create_object(name).add_component<sk::SkeletonAnimation>();
    character.skeleton_data = SkeletonWith({{"Idle2", 2}, {"Mouth", 0.3F}});
    character.initialize();
    return character;
  }
  static std::string TrackAnimation(sk::SkeletonAnimation& skeleton, int track) {
    const auto entry = skeleton.state()->current(track);
    return entry ? std::string(entry->animation_name()) : std::string();
  }
  // Steps of 0.05 s, so tween ends fall on frames.
  void Run(double seconds) { engine_.step_frames(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }
};

}  // namespace Burrito::testing
