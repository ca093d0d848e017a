/*
 * Checks the timing and lifetime of the scene's step chain, in which a voice line runs and a
 * callback then starts the next step. Expected times are summed from the placeholder line lengths
 * and the pauses between them, and compared with scaled game time to within a frame or two. The
 * later tests break into the chain with a zero time scale, a tween kill, a repeated finish and a
 * scene switch, and check what survives.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.hpp"
#include "engine/core/time.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/rolls/items/bambuk_script.hpp"
#include "game/rolls/items/pan_script.hpp"
#include "game/rolls/items/take_bambuk_script.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "roles_scene_fixture.hpp"
#include "tween/tw.hpp"

namespace {

using app_testing::RolesScene;

// Gives the animation on the talk track with its loop mode, such as "Talk3 loop", or an empty
// string when the track is empty.
std::string TalkAnimation(RolesController& controller) {
  const auto entry = controller.m_VimmsaSkeleton->state()->current(RolesController::kTalkTrack);
  return entry ? std::string(entry->animation_name()) + (entry->loop() ? " loop" : " once") : "";
}

TEST_F(RolesScene, TheOpeningTalksMovesTheCameraAndActivatesThePan) {
  RolesController& controller = Controller();
  // The fixture has already stepped one frame since the load, so the opening began one frame
  // before now.
  const double start = Now() - kDt;
  const engine::Camera& camera = *engine::Camera::main_camera();
  EXPECT_EQ(TalkAnimation(controller), "Talk3 loop");
  EXPECT_TRUE(Playing("roles-qz-49"));
  const auto& poses = controller.cameraMove->_listMoveDatas;
  EXPECT_NEAR(camera.orthographic_size, poses.at(1).StartOrthoSize, 0.05);  // entry 1 from its start

  struct Mark {
    const char* line;
    const char* talk;
    double at;
  };
  const double l49 = Line("roles-qz-49");
  const double l55 = Line("roles-qz-55");
  const double l56 = Line("roles-qz-56");
  const double l58 = Line("roles-qz-58");
  // With lines of 2, 2, 2.5 and 3.5 s, the marks fall at 2.0, 4.8 and 7.4 s, and the pan becomes
  // active at 11.0 s.
  const double pan = l49 + l55 + 0.2 + 0.6 + l56 + 0.1 + l58 + 0.1;
  for (const Mark& mark : {Mark{"roles-qz-55", "Talk3 once", l49}, Mark{"roles-qz-56", "Talk loop", l49 + l55 + 0.8},
                           Mark{"roles-qz-58", "Talk loop", l49 + l55 + 0.8 + l56 + 0.1}}) {
    // The waits run in story order, each going on from the frame where the last one stopped.
    ASSERT_TRUE(StepUntil([&] { return Playing(mark.line); })) << mark.line;
    EXPECT_NEAR(Now() - start, mark.at, 2 * kDt) << mark.line;
    EXPECT_EQ(TalkAnimation(controller), mark.talk) << mark.line;
  }
  EXPECT_NEAR(camera.orthographic_size, poses.at(0).StartOrthoSize, 0.1);  // entry 0 placed at its start
  auto& panScript = Script<PanScript>("Pan");
  // The last line has only begun, and the pan must wait until it ends.
  EXPECT_FALSE(panScript.isActive);
  ASSERT_TRUE(StepUntil([&] { return panScript.isActive; }));
  EXPECT_NEAR(Now() - start, pan, 2 * kDt);
  EXPECT_EQ(TalkAnimation(controller), "Idle3 loop");
  EXPECT_TRUE(Object("PanContur").active_self());
}

// A line that cannot play gives the empty handle, whose 0.1 s the step waits.
TEST_F(RolesScene, ALineThatCannotPlayHandsOnAfterPointThreeSeconds) {
  int ran = 0;
  const double said = Now();
  double at = 0;
  Controller().Say("roles-qz-missing", [&] {
    ++ran;
    at = Now();
  });
  ASSERT_TRUE(StepUntil([&] { return ran == 1; }, 2));
  // The empty handle's 0.1 s plus the usual 0.2 s gap after a line make 0.3 s.
  EXPECT_NEAR(at - said, 0.3, kDt + 1e-6);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "roles-qz-missing"));
}

TEST_F(RolesScene, TimeScaleZeroHoldsTheChainAndTheLineWaitsItsTimeLeftAndPointTwo) {
  int ran = 0;
  const double start = Now();
  Controller().Say("roles-qz-53", [&] { ++ran; });
  engine_.time().set_time_scale(0);
  // Frames still run, but each adds no scaled time, so even 600 of them must not bring the
  // callback.
  Step(600);
  EXPECT_EQ(ran, 0);
  engine_.time().set_time_scale(1);
  EXPECT_NEAR(Now(), start, 1e-9);  // scaled time stood still
  ASSERT_TRUE(StepUntil([&] { return ran == 1; }, 5));
  // This line lasts 4 s, so the callback is due at 4.2 s, within the 5 s limit above.
  EXPECT_NEAR(Now() - start, Line("roles-qz-53") + 0.2, 2 * kDt);
}

TEST_F(RolesScene, CuttingKillsTheSceneTweensButNotTheSlidesOrTheBlinks) {
  ShowTable();
  RolesController& controller = Controller();
  auto& mat = *controller.m_TakeBambukScript.at(0);
  // The slide, the blink and the line all start before the cut, so that it has both tweens to kill
  // and tweens to spare.
  const engine::tw::Tween slide = mat.MoveToTarget();
  auto outline = mat.m_BambooContur;
  DataScript::Instance()->StartAnimation(outline, 0.5F, false);
  int said = 0;
  const engine::tw::Tween line = controller.Say("roles-qz-53", [&] { ++said; });
  controller.CuttingSushi();
  EXPECT_FALSE(line.is_active());
  EXPECT_TRUE(slide.is_active());
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, " tween(s) was Killed"));
  // One second covers two half-cycles of the 0.5 s blink.
  Step(60);
  EXPECT_EQ(said, 0);
  EXPECT_LT(outline->color.a, 1);  // the blink goes on into its next half-cycle
  EXPECT_TRUE(Object("RollsForKnife").active_self());
  EXPECT_EQ(controller.m_BambukScript->object().get_component<engine::SpriteRenderer>()->shared_material(),
            controller.m_SpriteDefault);
}

TEST_F(RolesScene, ASecondFinishSaysTheLineAgainAndItsSwitchIsRefused) {
  Controller().FinishScene();
  Controller().FinishScene();
  // The switch comes 0.4 s after the line ends; the extra second below is only slack.
  const double wait = Line("uv-qz-15") + 0.4;
  ASSERT_TRUE(StepUntil([&] { return KWO::SceneLoaderBase::IsLoadingLevel(); }, wait + 1));
  // A few more frames let the second call ask for its switch while the first is still under way.
  // That request is logged as an error, and the first switch still arrives.
  Step(5);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "There is still a transition to the scene"));
  ASSERT_TRUE(ArriveAt("Dragon"));
}

TEST_F(RolesScene, LeavingTheSceneStopsItsWorkButTheMusicPlaysOn) {
  // Half a second in, the 2 s opening line is still playing, so leaving has something to stop.
  Step(30);
  const std::string music = DataScript::Instance()->backroundMusicList.at(DataScript::Instance()->indexLastBackgroundMusic);
  ASSERT_TRUE(Playing(music, KWO::StreamGroup::MUSIC));
  ASSERT_TRUE(Playing("roles-qz-49"));
  int said = 0;
  const engine::tw::Tween line = Controller().Say("roles-qz-53", [&] { ++said; });
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Map);
  ASSERT_TRUE(ArriveAt("Map"));
  EXPECT_FALSE(line.is_active());
  EXPECT_FALSE(Playing("roles-qz-49"));
  EXPECT_TRUE(Playing(music, KWO::StreamGroup::MUSIC));
  // 10 s is longer than the 4.2 s the killed line needed and than the wait for the next opening
  // line, so a surviving chain would show.
  Step(600);
  EXPECT_EQ(said, 0);
  EXPECT_FALSE(Playing("roles-qz-55"));
}

}  // namespace
