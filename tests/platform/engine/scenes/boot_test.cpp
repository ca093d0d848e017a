/*
 * Checks what an engine does in its first step: the hooks around the first scene, the fate of
 * objects made before it, and the choice of scene. Booting waits for step(), so builders and hooks
 * are registered first and one step then runs the whole sequence.
 */
#include "engine/log/log_capture.hpp"
#include "platform/engine/scenes/scene_fixture.hpp"

namespace engine::testing {
namespace {

class BootTest : public SceneTest {};

TEST_F(BootTest, HooksRunAroundTheBootSceneBeforeFrameOne) {
  LogCapture capture;
  build("InitScene", [this](Engine&) { add_recorded("Boot"); });
  scenes().add_before_first_scene_hook([this] { log_.push_back("before"); });
  // The exception is logged as one Exception entry and does not stop the boot: the scene still
  // loads and the after hook still runs.
  scenes().add_before_first_scene_hook([] { throw std::runtime_error("a failing hook"); });
  // Runs between enable and start: Boot is already active and enabled here, but its start comes
  // later in the same step.
  scenes().add_after_first_scene_hook([this] {
    const auto* boot = engine_.find("Boot");
    log_.push_back(boot && boot->get_component<Recorder>()->is_active_and_enabled() ? "after sees Boot" : "after");
  });
  engine_.step();
  EXPECT_EQ(take_events(), (CallLog{"before", "Boot.r.awake", "Boot.r.enable", "active-scene-changed  -> InitScene",
                                    "scene-loaded InitScene Single", "after sees Boot", "Boot.r.start"}));
  EXPECT_EQ(engine_.time().frame_count(), 1);
  EXPECT_EQ(scenes().loaded_count(), 1u);
  EXPECT_EQ(capture.count(LogLevel::Exception), 1u);
}

TEST_F(BootTest, ObjectsMadeBeforeTheFirstSceneMoveIntoIt) {
  scenes().add_before_first_scene_hook([this] { add_recorded("Early"); });
  engine_.step();
  EXPECT_EQ(engine_.find("Early")->scene().name(), "InitScene");
}

TEST(BootConfigTest, ConfiguredStartSceneBootsInsteadOfIndexZero) {
  Engine engine(scene_test_config("S2"));
  engine.step();
  EXPECT_EQ(engine.scenes().active().name(), "S2");
  EXPECT_FALSE(engine.scenes().is_loaded("InitScene"));
}

TEST(BootConfigTest, WithoutABuildListTheEmptyStartSceneStays) {
  Engine engine;
  int hooks = 0;
  engine.scenes().add_before_first_scene_hook([&] { ++hooks; });
  engine.scenes().add_after_first_scene_hook([&] { ++hooks; });
  engine.step();
  // Both hooks run once each even though no scene is loaded from a list.
  EXPECT_EQ(hooks, 2);
  EXPECT_EQ(engine.scenes().active().name(), "Main");
  EXPECT_EQ(engine.scenes().build_count(), 0);
}

}  // namespace
}  // namespace engine::testing
