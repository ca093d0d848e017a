/*
 * Fixes the order of work inside a frame by running two frames and comparing everything they log.
 * Phase hooks, the early slot, the main thread queue, a timer, two routines, component callbacks
 * and the quit hook all append to one CallLog, so any shift in order shows up as a difference. The
 * first frame has a zero time step and no fixed step. The second has one fixed step and ends with
 * the destruction of B and the quit.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.hpp"
#include "platform/engine/core/recorder.hpp"

namespace engine::testing {
namespace {

// A recorder with a method the named timers can call.
struct Ticker : Recorder {
  using Recorder::Recorder;
};

// The static initialiser makes the registration happen once, however often this is called. It has
// to run before a timer asks for "Tick" by name. The cast relies on the entry being registered
// under Ticker's own type.
void register_ticker() {
  static const bool registered = [] {
    MethodRegistry::instance().add(type_info_of<Ticker>(), "Tick", MethodArgKind::None,
                                   [](Component& c, const MethodArg&) { static_cast<Ticker&>(c).record("timer"); });
    return true;
  }();
  (void)registered;
}

// Each resumption logs its number and returns the next yield, and the one after the last yield
// ends the routine. Two yields therefore give steps 0, 1 and 2. The log is held by reference and
// must outlive the routine.
RoutinePtr logged_steps(CallLog& log, std::string name, std::vector<Yield> yields) {
  return make_step_routine([&log, name = std::move(name), yields = std::move(yields),
                            k = std::size_t{0}]() mutable -> std::optional<Yield> {
    log.push_back(name + "." + std::to_string(k));
    if (k == yields.size()) return std::nullopt;
    return yields[k++];
  });
}

TEST(FrameOrderTest, HooksAndComponentsSeeEveryPhaseOfTwoFramesThenQuitEndsTheLoop) {
  register_ticker();
  Engine engine;
  CallLog log;
  const std::pair<FramePhase, const char*> phases[] = {
      {FramePhase::InputSampling, "input"},  {FramePhase::PhysicsStep, "physics"},
      {FramePhase::ContactCallbacks, "contacts"}, {FramePhase::PointerDispatch, "pointer"},
      {FramePhase::UiDispatch, "ui"},        {FramePhase::GestureRecognition, "gestures"},
      {FramePhase::Tweens, "tweens"},        {FramePhase::Animators, "animators"},
      {FramePhase::Skeletons, "skeletons"},  {FramePhase::Render, "render"},
      {FramePhase::SceneActivation, "scene activation"},
  };
  // The pointer is copied into the hook, which lives on after the loop variable is gone.
  for (const auto& [phase, name] : phases) engine.hooks().add(phase, [&log, name = name] { log.push_back(name); });
  engine.early_slot().add([&] { log.push_back("early slot"); });
  engine.add_quit_hook([&] { log.push_back("quit hook"); });
  engine.main_thread_queue().post([&] { log.push_back("queued before frame 1"); });

  auto& a = engine.create_object("A").add_component<Ticker>(&log, "t");
  SceneObject* b = nullptr;
  a.on_start = [&] {
    // Due at 0 and then every 0.02, so with steps of 0.02 it fires once in each of the two frames.
    a.invoke_repeating("Tick", 0, 0.02f);
    // Step 0 runs inside the start callback, step 1 in the next frame's routine pass, and step 2
    // after that frame's render.
    a.start_routine(logged_steps(log, "routine", {next_frame(), end_of_frame()}));
    // Step 1 comes after the first render; step 2 has to wait for the fixed step of frame 2.
    a.start_routine(logged_steps(log, "waits", {end_of_frame(), next_fixed_step()}));
  };
  a.on_update = [&] {
    if (engine.time().frame_count() == 1) {
      // The queue has already been emptied for this frame when updates run, so this entry waits
      // for frame 2.
      engine.main_thread_queue().post([&] { log.push_back("queued in frame 1"); });
      b = &engine.create_object("B");
      b->add_component<Recorder>(&log, "r");
    } else {
      // Both requests wait until the end of the frame: B still gets its update and late callbacks,
      // and the quit follows its destruction.
      engine.destroy(*b);
      engine.request_quit();
    }
  };
  // Drops what adding the component to an active object has logged already.
  log.clear();

  EXPECT_TRUE(engine.step(0.02));  // frame 1: dt 0, no fixed step
  EXPECT_EQ(log, (CallLog{
                     "input", "pointer", "ui", "gestures",                         // steps 2-4
                     "queued before frame 1", "early slot",                        // step 5: queue, early slot
                     "A.t.start", "routine.0", "waits.0",                          // Start pass
                     "A.t.update", "B.r.awake", "B.r.enable",                      // per-frame callbacks
                     "A.t.timer",                                                  // step 6: timers, routines
                     "tweens", "animators", "skeletons",                           // step 7
                     "A.t.late",                                                   // step 8
                     "render",                                                     // step 9
                     "waits.1",                                                    // step 10
                     "scene activation",                                           // step 11
                 }));
  log.clear();

  EXPECT_FALSE(engine.step(0.02));  // frame 2: one fixed step; quit at its end
  EXPECT_EQ(log, (CallLog{
                     "input",
                     "A.t.fixed", "physics", "contacts", "waits.2",                // step 3
                     "pointer", "ui", "gestures",
                     "queued in frame 1", "early slot",
                     "B.r.start",
                     "A.t.update", "B.r.update",
                     "A.t.timer", "routine.1",
                     "tweens", "animators", "skeletons",
                     "A.t.late", "B.r.late",
                     "render",
                     "routine.2",
                     "B.r.disable", "B.r.destroy",                                 // step 11: destruction,
                     "scene activation",                                           // scene activation,
                     "A.t.quit", "quit hook",                                      // quit
                 }));
  log.clear();
  EXPECT_FALSE(engine.is_running());
  // Once the loop has ended, a further step runs nothing.
  EXPECT_FALSE(engine.step(0.02));
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine::testing
