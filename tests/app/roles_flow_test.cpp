/*
 * Drives the Roles scene with a scripted child that starts on the map, once by playing it through
 * and once with random gestures. The first case follows sound, stage order and scene changes up to
 * the Dragon scene; the second asks that nothing at error level is logged. Both enter through the
 * same helper before they do anything else.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

#include "engine/input/key_code.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/rolls_play.hpp"

namespace {

bool Playing(std::string_view name, KWO::StreamGroup group) {
  return KWO::Audio::AudioControllerBase::GetGroup(static_cast<int>(group)).FindPlaying(name, false) != nullptr;
}

// The rice-roll scene from the map, played as a child would.
class RolesFlow : public ::testing::Test {
 protected:
  // Declared before play, which is built on it; members are initialised in this order.
  test_support::ScriptedChild child{{.seed = 1, .start_scene = "Map"}};
  rolls_testing::RollsChild play{child};
};

TEST_F(RolesFlow, TheChildRollsTheRiceFromTheMapToTheDragonScene) {
  ASSERT_TRUE(play.EnterRoles());
  child.step();
  EXPECT_TRUE(Playing("roles-qz-49", KWO::StreamGroup::FX));
  bool music = false;
  for (const char* song : {"Loop 27 song", "Loop 101 song", "Loop 102 song"}) music = music || Playing(song, KWO::StreamGroup::MUSIC);
  EXPECT_TRUE(music);

  play.PlayRoles();
  // A fatal failure inside PlayRoles ends just that call, so this case has to stop itself.
  ASSERT_FALSE(HasFatalFailure());

  // Stage 3 lights before stage 2, so this is not a sorted list.
  EXPECT_EQ(play.lit(), (std::vector<int>{0, 1, 3, 2, 4, 5}));
  for (const auto& record : child.log().records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  EXPECT_EQ(child.scene_log(), "scene: Map\nscene: Roles\nscene: Dragon\n");
  child.keep_run("RolesCore");
}

TEST_F(RolesFlow, RandomTapsDragsAndEscapeNeitherCrashNorLogAnError) {
  ASSERT_TRUE(play.EnterRoles());
  std::mt19937 random(5);
  const engine::Vector2 low = play.At(engine::Vector3{-8.5F, -4.8F, 0});
  const engine::Vector2 high = play.At(engine::Vector3{8.5F, 4.8F, 0});
  // The distribution needs its lower bound first, and the conversion to screen coordinates may
  // flip an axis.
  std::uniform_real_distribution<float> x(std::min(low.x, high.x), std::max(low.x, high.x));
  std::uniform_real_distribution<float> y(std::min(low.y, high.y), std::max(low.y, high.y));
  for (int gesture = 0; gesture < 300 && child.active_scene() == "Roles"; ++gesture) {
    const engine::Vector2 from{x(random), y(random)};
    // Gestures 0, 3, 6 and so on are drags, the rest taps.
    if (gesture % 3 == 0) {
      play.Drag(from, {x(random), y(random)});
    } else {
      child.tap(from);
    }
    child.step(static_cast<int>(random() % 20));
  }
  child.key(engine::KeyCode::Escape);
  child.step(300);
  for (const auto& record : child.log().records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
}

}  // namespace
