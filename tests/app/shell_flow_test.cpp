#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_stream.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/map_start.hpp"

namespace {

constexpr int kMusicGroup = static_cast<int>(KWO::StreamGroup::MUSIC);

std::shared_ptr<KWO::Audio::AudioStream> Music() {
  return KWO::Audio::AudioControllerBase::GetGroup(kMusicGroup).FindPlaying("Loop 14 song", false);
}

// The shell's road as a child plays it: menu, Play, the map, a dish and back.
// The run is kept for game_headless to replay (see tests/CMakeLists.txt).
TEST(ShellFlow, MenuToMapToADishAndBackKeepsTheMusicPlaying) {
  test_support::ScriptedChild child;
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  child.step();
  const auto music = Music();
  ASSERT_NE(music, nullptr);
  EXPECT_FLOAT_EQ(music->source()->volume(),
                  0.4F * KWO::Audio::AudioControllerBase::GetGroup(kMusicGroup).VolumeMultiplierForStreams());
  EXPECT_TRUE(music->source()->loop());

  // The fade still covers the menu (and takes taps) while it clears after the load.
  ASSERT_TRUE(child.wait_fade_gone(120));
  // The ads manager exists 5 s after the start; leaving the map asks it for an interstitial.
  child.step(static_cast<int>(6 / test_support::ScriptedChild::kFrameTime));
  ASSERT_TRUE(child.tap("MenuCanvas/Play"));
  child.step();
  ASSERT_TRUE(KWO::SceneLoaderBase::IsLoadingLevel());
  ASSERT_TRUE(child.wait_for_scene("Map"));
  EXPECT_EQ(Music(), music);

  ASSERT_TRUE(app_testing::WaitForTheMapToStart(child));
  ASSERT_TRUE(child.tap("Dishes/NewJam"));
  ASSERT_TRUE(child.wait_for_scene("NewJam"));
  EXPECT_EQ(Music(), music);

  child.key(engine::KeyCode::Escape);
  ASSERT_TRUE(child.wait_for_scene("Map"));
  EXPECT_EQ(Music(), music);
  EXPECT_TRUE(music->IsPlaying());
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
  EXPECT_EQ(child.scene_log(), "scene: InitScene\nscene: MainMenu\nscene: Map\nscene: NewJam\nscene: Map\n");
  ASSERT_TRUE(child.wait_fade_gone());  // so the replay's last screen shows the map
  child.keep_run("ShellRoad");
}

}  // namespace
