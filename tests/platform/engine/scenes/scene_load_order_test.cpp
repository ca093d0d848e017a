/*
 * Pins down the order in which a scene load tears down the old scene and brings up the new one. S1
 * holds A, E and P, where P makes itself persistent, and S2 holds B and C with D as C's child.
 * Tests boot S1 with a step, request S2, step again and inspect the result; the order tests
 * compare the one log that recorders, routines and scene events all write to.
 */
#include "platform/engine/scenes/scene_fixture.hpp"

namespace engine::testing {
namespace {

class SceneLoadOrderTest : public SceneTest {
 protected:
  SceneLoadOrderTest() : SceneTest("S1") {
    build("S1", [this](Engine& engine) {
      auto& a = add_recorded("A");
      a.on_start = [this, &a] { a.start_routine(routine(ticking(&log_, "A.routine"))); };
      // Kept as a Ref because the object dies with S1: get() then gives null, where a raw pointer
      // would dangle.
      a_ = a.object().ref();
      add_recorded("E");
      auto& p = add_recorded("P");
      // Done in awake, so P has left S1 before any load can replace it. That is why no disable or
      // destroy of P shows up in the logs below.
      p.on_awake = [&engine, &p] { engine.dont_destroy_on_load(p.object()); };
      p.on_start = [this, &p] { p.start_routine(routine(ticking(&log_, "P.routine"))); };
    });
    build("S2", [this](Engine&) {
      add_recorded("B");
      auto& c = add_recorded("C");
      add_recorded("D", &c.transform());
    });
  }

  Ref<SceneObject> a_;
};

TEST_F(SceneLoadOrderTest, SingleLoadReplacesTheOldSceneAroundThePersistentOne) {
  engine_.step();
  EXPECT_EQ(scenes().active().name(), "S1");
  take();

  ASSERT_TRUE(scenes().load("S2"));
  engine_.step();
  // The routines of the old scene still run in the frame that replaces it. Each phase then covers
  // all objects before the next begins: every disable precedes the first destroy, and every awake
  // the first enable. Start is not in this list; it follows in the next frame.
  EXPECT_EQ(take_events(), (CallLog{
                               "A.routine", "P.routine",  // step 6, before the activation
                               "A.r.disable", "E.r.disable", "A.r.destroy", "E.r.destroy",
                               "scene-unloaded S1",
                               "B.r.awake", "C.r.awake", "D.r.awake", "B.r.enable", "C.r.enable", "D.r.enable",
                               "active-scene-changed S1 -> S2",
                               "scene-loaded S2 Single",
                           }));
  EXPECT_EQ(a_.get(), nullptr);
  EXPECT_EQ(scenes().loaded_count(), 1u);
  EXPECT_EQ(engine_.find("P")->scene(), engine_.persistent_scene());

  engine_.step();
  // Updates are kept here to show that all three starts come before any update. A.routine is gone,
  // since it ended with its object, while P.routine carries on.
  EXPECT_EQ(without(take(), {"late", "fixed"}),
            (CallLog{"B.r.start", "C.r.start", "D.r.start", "P.r.update", "B.r.update", "C.r.update", "D.r.update",
                     "P.routine"}));
}

// A load's ready report comes once its old scenes are gone and before any
// callback of the new scene, so a listener can act on it before they run.
TEST_F(SceneLoadOrderTest, AsyncLoadReportsReadyAtNinetyPercentBeforeTheNewScenesCallbacks) {
  struct Case {
    LoadSceneMode mode;
    CallLog events;
  };
  // The additive list has no teardown and no active-scene change, because S1 stays loaded and
  // active.
  const Case cases[] = {
      {LoadSceneMode::Single,
       {"A.r.disable", "E.r.disable", "A.r.destroy", "E.r.destroy", "scene-unloaded S1", "ready 0.90",
        "B.r.awake", "C.r.awake", "D.r.awake", "B.r.enable", "C.r.enable", "D.r.enable",
        "active-scene-changed S1 -> S2", "scene-loaded S2 Single", "completed 1.00"}},
      {LoadSceneMode::Additive,
       {"ready 0.90", "B.r.awake", "C.r.awake", "D.r.awake", "B.r.enable", "C.r.enable", "D.r.enable",
        "scene-loaded S2 Additive", "completed 1.00"}},
  };
  engine_.step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode == LoadSceneMode::Single ? "single" : "additive");
    // The single case leaves S2 active, so S1 is loaded again for the additive one. Its builder
    // then adds a second persistent P beside the first; after the Start pass both write just
    // per-frame lines, which the filters drop.
    if (scenes().active().name() != "S1") {
      scenes().load("S1");
      engine_.step();
      engine_.step();  // and its Start pass
    }
    take();
    const auto operation = scenes().load_async("S2", c.mode);
    operation->on_ready_to_activate([this](SceneOperation& op) {
      // " done" would appear in the log if the operation already counted as finished, so the
      // expected "ready 0.90" also proves that it does not.
      log_.push_back(fmt::format("ready {:.2f}{}", op.progress(), op.is_done() ? " done" : ""));
    });
    operation->on_completed([this](AsyncOp& op) { log_.push_back(fmt::format("completed {:.2f}", op.progress())); });
    engine_.step();
    EXPECT_EQ(without(take_events(), {"routine"}), c.events);
  }
}

TEST_F(SceneLoadOrderTest, TimeSinceLoadRestartsAtEachSingleLoad) {
  engine_.step_frames(3, 0.1);
  // The scene loads during the first of the three steps, so the two later ones count: 2 * 0.1 =
  // 0.2.
  EXPECT_NEAR(scenes().time_since_load(), 0.2, 1e-6);
  scenes().load("S2");
  engine_.step(0.1);
  // The load takes effect within this step, so the step's own 0.1 s is not counted for the new
  // scene.
  EXPECT_NEAR(scenes().time_since_load(), 0.0, 1e-6);
  engine_.step(0.1);
  EXPECT_NEAR(scenes().time_since_load(), 0.1, 1e-6);
}

TEST_F(SceneLoadOrderTest, UnloadedSceneValueKeepsItsNameAndBuildIndex) {
  engine_.step();
  // A Scene held by value outlives the scene itself: is_loaded() turns false, but the name and
  // index can still be read.
  const Scene s1 = scenes().active();
  scenes().load("S2");
  engine_.step();
  EXPECT_FALSE(s1.is_loaded());
  EXPECT_EQ(s1.name(), "S1");
  EXPECT_EQ(s1.build_index(), 1);
}

}  // namespace
}  // namespace engine::testing
