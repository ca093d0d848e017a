/*
 * Moves orthographic cameras through recorded paths, tweens, following and size changes, and
 * checks position and size at chosen frames. Each test builds its camera inactive, fills in its
 * components and then activates it, so start-up code sees finished data. A step counts 0.1 s of
 * game time at scale 1, from which the expected halfway points follow. The last tests cover the
 * logging, null and animation-wait helpers, which need no camera.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/coroutine.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "game/shell/camera/cam_size.hpp"
#include "game/shell/camera/camera_follow_clamp.hpp"
#include "game/shell/camera/camera_move_controller.hpp"
#include "game/shell/camera/camera_ortho_sizer.hpp"
#include "game/shell/camera/extensions.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

using engine::Vector3;
using Data = CameraMoveController::CameraMoveData;

// The z coordinate is not compared, which is why callers pass 0 although the cameras stand at -10.
void ExpectAt(const engine::Camera& camera, Vector3 position, float size, const std::string& what) {
  EXPECT_NEAR(camera.transform().position().x, position.x, 1e-4) << what;
  EXPECT_NEAR(camera.transform().position().y, position.y, 1e-4) << what;
  EXPECT_NEAR(camera.orthographic_size, size, 1e-4) << what;
}

class CameraMovesTest : public ShellTest {
 protected:
  engine::Camera& MakeCamera(bool main = true) {
    engine::SceneObject& object = Inactive("Camera");
    auto& camera = object.add_component<engine::Camera>();
    camera.main = main;
    return camera;
  }
  // Four entries: entry i starts at (10 i, 0) size i + 1 and ends at (10 i + 5, 1) size i + 2.
  CameraMoveController& Controller(engine::Camera& camera, bool with_sizer = false) {
    // Sizer and entries must be in place before the object is activated, because the size modifier
    // is applied to the listed entries by the time activation returns.
    if (with_sizer) camera.object().add_component<Zemblo::CameraOrthoSizer>();
    auto& controller = camera.object().add_component<CameraMoveController>();
    for (int i = 0; i < 4; ++i) {
      const auto f = static_cast<float>(i);
      controller._listMoveDatas.push_back(Data{{10 * f, 0, -10}, {10 * f + 5, 1, -10}, f + 1, f + 2});
    }
    camera.object().set_active(true);
    return controller;
  }
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const auto& record : log_.records()) {
      if (record.message.starts_with(prefix)) lines.push_back(record.message);
    }
    return lines;
  }
};

TEST_F(CameraMovesTest, APathVisitsEveryEntryInEqualShares) {
  engine::Camera& camera = MakeCamera();
  CameraMoveController& controller = Controller(camera);
  // Four seconds over four entries give one second each, which is the second number in the logged
  // lines.
  controller.MoveCameraPath(0, 4.0F);
  Step();
  EXPECT_EQ(Lines("MoveCameraWait"), (std::vector<std::string>{"MoveCameraWait(0, 1)"}));
  // Five frames in all make 0.5 s of entry 0: from (0, 0) to (5, 1) that is (2.5, 0.5), and from
  // size 1 to 2 it is 1.5.
  Step(4);
  ExpectAt(camera, {2.5F, 0.5F, 0}, 1.5F, "halfway through entry 0");
  Step(5);
  ExpectAt(camera, {10, 0, 0}, 2, "placed at entry 1's start");
  Step(30);
  EXPECT_EQ(Lines("MoveCameraWait"), (std::vector<std::string>{"MoveCameraWait(0, 1)", "MoveCameraWait(1, 1)",
                                                               "MoveCameraWait(2, 1)", "MoveCameraWait(3, 1)"}));
  ExpectAt(camera, {35, 1, 0}, 5, "at the last entry's end");
}

TEST_F(CameraMovesTest, BadIndicesThrowBeforeTheCameraMoves) {
  engine::Camera& camera = MakeCamera();
  CameraMoveController& controller = Controller(camera);
  // Puts the camera at entry 1's end, (15, 1) with size 3, a known place that the rejected calls
  // must not disturb.
  controller.SetEndPosition(1);
  try {
    controller.MoveCameraPath(2, 2, 1.0F);
    ADD_FAILURE() << "equal indices accepted";
  } catch (const engine::IndexOutOfRangeError& error) {
    EXPECT_STREQ(error.what(), "MoveCameraPath | endIndex <= startIndex | 2 <= 2");
  }
  EXPECT_THROW(controller.MoveCamera(4, 1), engine::IndexOutOfRangeError);
  EXPECT_THROW(controller.MoveCameraWait(-1, 1), engine::IndexOutOfRangeError);
  ExpectAt(camera, {15, 1, 0}, 3, "unmoved");

  // Only the order of the two indices is checked up front, so an end index past the list is
  // accepted. Entries 2 and 3 play, then index 4 fails inside the routine, where the error is
  // logged and does not reach the caller.
  controller.MoveCameraPath(2, 5, 1.0F);  // the routine ends at entry 4
  Step(20);
  ExpectAt(camera, {35, 1, 0}, 5, "entry 3 reached, then the routine ended");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "IndexOutOfRangeError"));
}

TEST_F(CameraMovesTest, AuthoringOperationsRecordTheCameraIntoEntries) {
  engine::Camera& camera = MakeCamera();
  CameraMoveController& controller = Controller(camera);
  controller.IndexFromInspector = 1;
  // Exchanges the start and end positions of entry 1, so (15, 1) becomes its start; the start size
  // remains 2.
  controller.SwapDataByIndex();
  EXPECT_EQ(controller._listMoveDatas[1].StartPosition, Vector3(15, 1, -10));
  EXPECT_FLOAT_EQ(controller._listMoveDatas[1].StartOrthoSize, 2) << "the sizes stay";
  camera.transform().set_position({7, 8, -10});
  camera.orthographic_size = 6;
  controller.SaveStartDataByIndex();
  EXPECT_EQ(controller._listMoveDatas[1].StartPosition, Vector3(7, 8, -10));
  EXPECT_TRUE(log_.contains("SaveStartDataByIndex : 1 | (7.00, 8.00, -10.00) | 6"));
  // The start and end are gathered in CurrentData, first with size 6 and then with size 3.
  // NextData appends them as the fifth entry and empties CurrentData for the next recording.
  controller.SaveStartData();
  camera.orthographic_size = 3;
  controller.SaveEndData();
  EXPECT_TRUE(log_.contains("SaveEndData | (7.00, 8.00, -10.00) | 3"));
  controller.NextData();
  ASSERT_EQ(controller._listMoveDatas.size(), 5U);
  EXPECT_FLOAT_EQ(controller._listMoveDatas[4].StartOrthoSize, 6);
  EXPECT_FLOAT_EQ(controller._listMoveDatas[4].EndOrthoSize, 3);
  EXPECT_FALSE(controller.CurrentData.has_value());
}

TEST_F(CameraMovesTest, TheSizerModifierEnlargesEveryEntryOnNarrowScreensOnly) {
  // The screen size has to be set before the controller is built, since the entries are adjusted
  // once on activation. On 1024 by 768 the sizes grow by 1, from 1 to 2 and from 5 to 6, so the
  // modifier is added and not multiplied.
  engine::render_world().set_screen_size(1024, 768);
  CameraMoveController& narrow = Controller(MakeCamera(false), true);
  EXPECT_FLOAT_EQ(narrow._listMoveDatas[0].StartOrthoSize, 2);
  EXPECT_FLOAT_EQ(narrow._listMoveDatas[3].EndOrthoSize, 6);
  engine::render_world().set_screen_size(1920, 1080);
  CameraMoveController& wide = Controller(MakeCamera(false), true);
  EXPECT_FLOAT_EQ(wide._listMoveDatas[0].StartOrthoSize, 1);
}

TEST_F(CameraMovesTest, CamSizeTweensTheMainCameraAndItsDelayedFormsWaitRealTime) {
  engine::Camera& camera = MakeCamera();
  camera.object().set_active(true);
  camera.transform().set_position({1, 2, -10});
  CamProperties::CamSize::CamStartProperties(camera);
  EXPECT_FLOAT_EQ(CamProperties::CamSize::Remembered().CamPosY, 2);

  // One call moves a single axis and the other changes the size alone; they run side by side, so x
  // stays at 1.
  CamProperties::CamSize::CamProperties(3.0F, CamProperties::Pos::Y, 0.5F);
  CamProperties::CamSize::CamProperties(8.0F, 0.5F);
  Step(6);
  ExpectAt(camera, {1, 3, 0}, 8, "after the plain forms");

  // With game time stopped the 1 s delay still runs out, which shows it counts real time. The
  // first 9 steps stay below it and the next 8 pass it, yet the tweens it starts cannot advance
  // until the scale is 1 again.
  engine_.time().set_time_scale(0);
  CamProperties::CamSize::CamProperties(6.0F, 7.0F, 2.0F, 0.5F, false, 1.0F);
  Step(9);
  ExpectAt(camera, {1, 3, 0}, 8, "still waiting");
  Step(8);
  ExpectAt(camera, {1, 3, 0}, 8, "the tweens run on scaled time, stopped");
  engine_.time().set_time_scale(1);
  Step(6);
  ExpectAt(camera, {6, 7, 0}, 2, "after the delayed form");
}

TEST_F(CameraMovesTest, ARestartGlidesBackToTheRememberedViewAlongsideTheTarget) {
  engine::Camera& camera = MakeCamera();
  camera.object().set_active(true);
  CamProperties::CamSize::CamStartProperties(camera);  // (0, 0), size 5
  camera.transform().set_position({4, 4, -10});
  // The restart flag also starts a glide back to the remembered view at (0, 0) with size 5. Both
  // sets of tweens write to the same camera, and the target's last longer, so the target wins at
  // the end.
  CamProperties::CamSize::CamProperties(2.0F, 2.0F, 3.0F, 2.0F, true, 0.0F);
  Step(25);
  ExpectAt(camera, {2, 2, 0}, 3, "the longer target tweens write last");
}

TEST_F(CameraMovesTest, ADelayedCallDiesWithTheCameraOfItsScene) {
  log_.clear();
  engine::Camera& first = MakeCamera();
  first.object().set_active(true);
  CamProperties::CamSize::CamProperties(6.0F, 7.0F, 0.2F, false, 0.5F);
  // The camera goes while the 0.5 s delay is still pending, and the step lets the destruction take
  // effect before another main camera appears.
  engine_.destroy(first.object());
  Step();
  engine::Camera& next = MakeCamera();
  next.object().set_active(true);
  // One second outlasts the 0.5 s delay and the 0.2 s tween together, so a surviving call would
  // have moved the new camera by now.
  Step(10);
  ExpectAt(next, {0, 0, 0}, 5, "the next scene's camera stays");
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 0U);
}

TEST_F(CameraMovesTest, FollowClampFollowsLateAndGlidesBack) {
  engine::Camera& camera = MakeCamera();
  camera.transform().set_position({1, 1, -10});
  auto& clamp = camera.object().add_component<Scene2::CameraFollowClamp>();
  camera.object().set_active(true);
  engine::SceneObject& target = engine_.create_object("Target");
  target.transform().set_position({3, 4, 7});
  clamp.GetFollow(&target.transform(), true);
  // A null target with false is ignored: following stays on and the earlier target is kept.
  clamp.GetFollow(nullptr, false);
  EXPECT_TRUE(clamp.IsFollow);
  Step();
  // The camera takes x and y from the target but keeps its own z of -10, not the target's 7.
  EXPECT_EQ(camera.transform().position(), Vector3(3, 4, -10));
  clamp.IsFollow = false;
  clamp.ChangedCameraOrthosize(2.0F, 0.4F);
  // Two steps are 0.2 s of 0.4 s: halfway from (3, 4) to the start (1, 1) is (2, 2.5), and from
  // size 5 to 2 it is 3.5.
  Step(2);
  ExpectAt(camera, {2, 2.5F, 0}, 3.5F, "halfway, linear");
  Step(3);
  ExpectAt(camera, {1, 1, 0}, 2, "back at the start");
  EXPECT_FLOAT_EQ(clamp.GetOrthoSize(), 2);
  // The orthographic size is half the visible height, so size 2 gives a height of 4 and a width of
  // 4 times the aspect.
  EXPECT_FLOAT_EQ(Scene2::CameraExtension::GetRight(camera) - Scene2::CameraExtension::GetLeft(camera),
                  2 * 2 * camera.aspect());
}

TEST_F(CameraMovesTest, LogReadsTheLineAsAFormatTextAndKeepsAMalformedOne) {
  log_.clear();
  engine::SceneObject& object = engine_.create_object("Pan");
  // Doubled braces are the format syntax for a literal brace, so the logged text has single ones;
  // the unclosed brace in the next call is logged as it stands.
  Extensions::Log(&object, "step {{1}}");
  Extensions::Log(&object, "broken { brace");
  Extensions::Log(nullptr, "ignored");
  const std::string scene = engine_.active_scene().name();
  EXPECT_TRUE(log_.contains(scene + " | Pan | step {1}"));
  EXPECT_TRUE(log_.contains(scene + " | Pan | broken { brace"));
  EXPECT_TRUE(log_.contains("Extensions.Log(NULL)"));
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 0U);
}

TEST_F(CameraMovesTest, IsNullSeesDestroyedObjects) {
  engine::SceneObject& object = engine_.create_object("Gone");
  // The reference is taken while the object lives and outlasts it, so the test asks about a dead
  // object without touching its memory.
  const auto ref = object.ref();
  EXPECT_TRUE(Extensions::IsNotNull(ref));
  engine_.destroy(object);
  Step();
  EXPECT_TRUE(Extensions::IsNull(ref));
}

// Routines need a script to run on, and this one adds no behaviour of its own.
class WaitHost : public engine::Script {};

TEST_F(CameraMovesTest, WaitEndsAtCompleteOrWhenTheEntryEndsFirst) {
  engine::skeleton::Animation animation;
  animation.name = "wave";
  animation.duration = 1;
  for (bool by_end : {false, true}) {
    auto entry = std::make_shared<engine::skeleton::TrackEntry>(animation, 0, false, 0);
    bool finished = false;
    auto& host = engine_.create_object("Host").add_component<WaitHost>();
    // The entry and the flag go in as parameters because a coroutine keeps its parameters in its
    // frame, whereas lambda captures would be gone with the temporary lambda at the first resume.
    host.start_routine(engine::routine([](engine::skeleton::TrackEntryPtr waited, bool& done) -> engine::Coroutine {
      engine::Yield wait = Extensions::Wait(waited);
      co_yield wait;
      done = true;
    }(entry, finished)));
    // The routine must have reached its wait before the event is raised, and these frames also
    // show that it does not end by itself.
    Step(3);
    EXPECT_FALSE(finished);
    if (by_end) {
      entry->end.raise(*entry);
    } else {
      entry->complete.raise(*entry);
    }
    Step(2);
    EXPECT_TRUE(finished) << (by_end ? "end" : "complete");
  }
}

}  // namespace
}  // namespace KWO::testing
