/*
 * Checks the operation handle that load_async returns: its progress, the hold on activation, its
 * completion callback and the order among several operations, along with direct loads and name
 * lookup. Requests are mostly made between frames and advance when the engine steps. The fixture
 * spends frame 1 on booting InitScene and empties the log, so frame numbers in the tests count
 * from there.
 */
#include "engine/log/log_capture.hpp"
#include "platform/engine/scenes/scene_fixture.hpp"

namespace engine::testing {
namespace {

class SceneOperationTest : public SceneTest {
 protected:
  SceneOperationTest() {
    engine_.step();  // frame 1: InitScene
    take();
  }
};

// Progress after each frame as "0.30", with "*" once done.
std::string reading(const SceneOperation& operation) {
  return fmt::format("{:.2f}{}", operation.progress(), operation.is_done() ? "*" : "");
}

TEST_F(SceneOperationTest, TimelineOfProgressDoneAndCompletion) {
  struct Case {
    const char* label;
    double duration;
    int allow_after_frames;  // activation allowed after that many frames; 0 from the start
    std::vector<std::string> readings;  // after each of the next five frames
    int completion_frame;               // counted from the frame of the request
  };
  // Loading fills the first 0.9 of progress and activation the rest. With 0.3 s and steps of 0.1
  // s, the first frame gives 0.9 * 0.1 / 0.3 = 0.30 and the second 0.60. The third reaches 0.90
  // and activates at once, so it reads "1.00*", unless activation is held, when it stays at
  // "0.90".
  const Case cases[] = {
      {"duration 0", 0.0, 0, {"1.00*", "1.00*", "1.00*", "1.00*", "1.00*"}, 1},
      {"0.3 s", 0.3, 0, {"0.30", "0.60", "1.00*", "1.00*", "1.00*"}, 3},
      {"held then allowed", 0.0, 3, {"0.90", "0.90", "0.90", "1.00*", "1.00*"}, 4},
      {"0.3 s held then allowed", 0.3, 3, {"0.30", "0.60", "0.90", "1.00*", "1.00*"}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    scenes().set_default_load_duration(c.duration);
    auto operation = scenes().load_async("S1", LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(reading(*operation), "0.00");
    operation->set_allow_scene_activation(c.allow_after_frames == 0);
    const int requested_in = engine_.time().frame_count();
    int completed_in = 0;
    operation->on_completed([&](AsyncOp&) { completed_in = engine_.time().frame_count() - requested_in; });
    std::vector<std::string> readings;
    for (int i = 1; i <= 5; ++i) {
      engine_.step(0.1);
      readings.push_back(reading(*operation));
      // Allowed only after this frame's reading, so it takes effect in the next step: a hold of 3
      // frames completes in frame 4.
      if (i == c.allow_after_frames) operation->set_allow_scene_activation(true);
    }
    EXPECT_EQ(readings, c.readings);
    EXPECT_EQ(completed_in, c.completion_frame);
    // Removes S1 so that the next case loads it afresh. InitScene is still loaded, so S1 is not
    // the last scene and may go.
    scenes().unload_async("S1");
    engine_.step();
  }
}

TEST_F(SceneOperationTest, HeldOperationHoldsBackTheLaterOnesThenBothActivateInRequestOrder) {
  auto first = scenes().load_async("S1", LoadSceneMode::Additive);
  first->set_allow_scene_activation(false);
  auto second = scenes().load_async("S2", LoadSceneMode::Additive);
  engine_.step_frames(3, 0.1);
  EXPECT_FALSE(second->is_done());
  // Nothing at all was logged in three frames, so S2 did not overtake the held S1 in front of it.
  EXPECT_TRUE(take_events().empty());
  first->set_allow_scene_activation(true);
  engine_.step();
  EXPECT_EQ(take_events(), (CallLog{"scene-loaded S1 Additive", "scene-loaded S2 Additive"}));
  EXPECT_TRUE(second->is_done());
}

TEST_F(SceneOperationTest, UnknownNameGivesNoOperationAndOneError) {
  LogCapture capture;
  EXPECT_EQ(scenes().load_async("Nowhere"), nullptr);
  EXPECT_FALSE(scenes().load("Nowhere"));
  // One error from each of the two calls above.
  EXPECT_EQ(capture.count(LogLevel::Error), 2u);
  EXPECT_TRUE(capture.contains(LogLevel::Error, "Nowhere"));
  // A step shows that the refused requests left nothing pending.
  engine_.step();
  EXPECT_EQ(scenes().active().name(), "InitScene");
}

TEST_F(SceneOperationTest, WaitingRoutineResumesTheFrameAfterDone) {
  auto& host = add_recorded("Host");
  // The load below is a single one and would destroy Host with InitScene, ending the waiting
  // routine before it could resume.
  engine_.dont_destroy_on_load(host.object());
  scenes().set_load_duration("S2", 0.2);
  auto operation = scenes().load_async("S2");
  int done_in = 0;
  operation->on_completed([&](AsyncOp&) { done_in = engine_.time().frame_count(); });
  int resumed_in = 0;
  // Everything is passed as a parameter because a coroutine keeps its parameters in its own frame.
  // Captures would live in this temporary lambda, which is gone before the routine resumes.
  host.start_routine(routine([](std::shared_ptr<AsyncOp> op, int* resumed, const Engine* engine) -> Coroutine {
    co_yield op;
    *resumed = engine->time().frame_count();
  }(operation, &resumed_in, &engine_)));
  engine_.step_frames(5, 0.1);
  EXPECT_EQ(done_in, 3);  // requested in frame 1, loaded after 0.2 s
  // Routines run before scene activation within a frame, so the waiting one sees the finished
  // operation a frame later.
  EXPECT_EQ(resumed_in, 4);
}

TEST_F(SceneOperationTest, NamesIgnoreCaseAndTheLoadedSceneCarriesTheListSpelling) {
  EXPECT_TRUE(scenes().can_load("map"));
  // Indices count from zero in the order InitScene, S1, S2, Map, Offer, Target.
  EXPECT_EQ(scenes().build_index_of("MAP"), 3);
  EXPECT_EQ(scenes().build_name_at(3), "Map");
  EXPECT_EQ(scenes().build_count(), 6);
  scenes().load_async("map");
  engine_.step();
  EXPECT_EQ(scenes().active().name(), "Map");
  EXPECT_EQ(scenes().active().build_index(), 3);
  EXPECT_TRUE(scenes().is_loaded("MAP"));
}

TEST_F(SceneOperationTest, DirectLoadActivatesInTheFrameItWasAskedIn) {
  int loaded_in = 0;
  scenes().scene_loaded().add([&](Scene, LoadSceneMode) { loaded_in = engine_.time().frame_count(); });
  add_recorded("Asker").on_update = [&] {
    // Asked for during the update of frame 3, and the activation comes later in that same step, so
    // loaded_in is 3 and not 4.
    if (engine_.time().frame_count() == 3) scenes().load("S1");
  };
  engine_.step_frames(3, 0.1);
  EXPECT_EQ(loaded_in, 3);
  EXPECT_EQ(scenes().active().name(), "S1");
}

}  // namespace
}  // namespace engine::testing
