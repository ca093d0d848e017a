#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "booted_game.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/shell/map/map_controller.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_stream.hpp"

namespace {

constexpr int kMusicGroup = 2;

class ShellFlowTest : public app::testing::BootedGameTest {
 protected:
  std::shared_ptr<KWO::Audio::AudioStream> Music() {
    return KWO::Audio::AudioControllerBase::GetGroup(kMusicGroup).FindPlaying("Loop 14 song", false);
  }
  engine::Vector2 ScreenOf(const std::string& path) {
    const engine::SceneObject* object = engine_.find(path);
    EXPECT_NE(object, nullptr) << path;
    const engine::Vector3 world = object->transform().position();
    return {world.x, world.y};
  }
};

TEST_F(ShellFlowTest, MenuToMapToADishAndBackKeepsTheMusicPlaying) {
  engine_.step();
  ASSERT_TRUE(ArriveAt("MainMenu"));
  Step();
  const auto music = Music();
  ASSERT_NE(music, nullptr);
  EXPECT_FLOAT_EQ(music->source()->volume(),
                  0.4F * KWO::Audio::AudioControllerBase::GetGroup(kMusicGroup).VolumeMultiplierForStreams());
  EXPECT_TRUE(music->source()->loop());

  ASSERT_TRUE(FadeGone());
  const engine::Vector2 play = ScreenOf("MenuCanvas/Play");  // an overlay canvas lives in screen pixels
  input_.tap(play);
  Step();
  ASSERT_TRUE(KWO::SceneLoaderBase::IsLoadingLevel());
  ASSERT_TRUE(ArriveAt("Map"));
  EXPECT_EQ(Music(), music);

  auto* map = engine_.find("MapController")->get_component<KWO::MapController>();
  bool started = false;
  map->OnStart.add_listener([&] { started = true; });
  ASSERT_TRUE(engine_.step_until([&] { return started; }, 600));
  const engine::SceneObject* blin = engine_.find("Dishes/Blin");
  ASSERT_NE(blin, nullptr);
  const engine::Vector3 at = engine::Camera::main_camera()->world_to_screen(blin->transform().position());
  input_.press({at.x, at.y});
  Step();
  input_.release({at.x, at.y});
  ASSERT_TRUE(ArriveAt("Blin"));
  EXPECT_EQ(Music(), music);

  input_.key_down(engine::KeyCode::Escape);
  Step();
  input_.key_up(engine::KeyCode::Escape);
  ASSERT_TRUE(ArriveAt("Map"));
  EXPECT_EQ(Music(), music);
  EXPECT_TRUE(music->IsPlaying());
  for (const auto& record : log_.records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
}

}  // namespace
