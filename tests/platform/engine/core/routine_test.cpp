/*
 * Checks when the engine resumes suspended routines, and what ends them early. Rig builds an
 * engine whose frame hooks keep renaming a shared label, so each mark a routine makes records the
 * frame and step it ran in. A test starts scripted routines on a host component, advances the
 * engine by fixed time steps and compares the recorded lines with a literal trace. Code run
 * between engine steps reads the label "outside" together with the number of the last finished
 * frame. Most tests therefore step once before starting a routine, which makes frame 1 the
 * starting point of their traces.
 */
#include <gtest/gtest.h>
#include <fmt/format.h>

#include <memory>
#include <optional>

#include "engine/core/coroutine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"
#include "engine/log/log_capture.hpp"
#include "platform/engine/core/recorder.hpp"

namespace engine::testing {
namespace {

// Has no behaviour of its own; it exists so that routines have a component to run on.
struct Host : Script {};

// Names the frame step that a resumption observed now belongs to: each hook
// or callback sets the label of what follows it.
class PhaseProbe : public Script {
 public:
  // The probe writes through this pointer on every callback, so the string must stay alive for as
  // long as the engine calls the probe.
  explicit PhaseProbe(std::string* label) : label_(label) {}
  void update() override { *label_ = "step6"; }  // the only per-frame callback here
  void late_update() override { *label_ = "step8"; }
  // Only counts. The ContactCallbacks hook turns the count into "fixed1", "fixed2" and so on, and
  // the InputSampling hook sets it back to zero, so the numbers start again in each frame.
  void fixed_update() override { ++fixed_steps; }
  int fixed_steps = 0;

 private:
  std::string* label_;
};

// The using-declaration makes complete() callable from the tests, which play the part of whatever
// would finish the operation.
class DoneOp : public AsyncOp {
 public:
  using AsyncOp::complete;
};

// One engine with a probe, a host script and a trace of "<frame>:<step> <what>".
struct Rig {
  // The hooks capture this, and the probe holds the address of label, so a Rig must stay where it
  // was built. Tests that need to end one early hold it through a unique_ptr.
  Rig() {
    probe = &engine.create_object("Probe").add_component<PhaseProbe>(&label);
    host_object = &engine.create_object("Host");
    host = &host_object->add_component<Host>();
    auto& hooks = engine.hooks();
    hooks.add(FramePhase::InputSampling, [this] {
      label = "step2";
      probe->fixed_steps = 0;
    });
    // Relies on running after the probe's fixed_update of the same fixed step. The count is then
    // already raised, and a routine resumed next is labelled with the right step, starting from 1.
    hooks.add(FramePhase::ContactCallbacks, [this] { label = "fixed" + std::to_string(probe->fixed_steps); });
    hooks.add(FramePhase::GestureRecognition, [this] { label = "step5"; });
    hooks.add(FramePhase::Tweens, [this] { label = "step7"; });
    hooks.add(FramePhase::Render, [this] { label = "step10"; });
    // Last label change of a frame. It stays in place after step() returns, which is why a first
    // step run directly from a test body is traced as "1:outside".
    hooks.add(FramePhase::SceneActivation, [this] { label = "outside"; });
  }

  std::string where() const { return fmt::format("{}:{}", engine.time().frame_count(), label); }
  void mark(const std::string& what) { trace.push_back(where() + " " + what); }
  // Empties the trace while returning it, so a second call yields only what was marked since the
  // first.
  CallLog take() { return std::exchange(trace, {}); }
  // Where the trace line ending in `what` was written; "-" when it never was.
  std::string when(const std::string& what) const {
    for (const auto& line : trace) {
      // The leading space forces a match on the whole name: "waiter.1" also ends in "r.1", but not
      // in " r.1". For "4:step6 r.1" and "r.1" the length kept is 11 - 3 - 1 = 7, giving
      // "4:step6". The first matching line wins.
      if (line.ends_with(" " + what)) return line.substr(0, line.size() - what.size() - 1);
    }
    return "-";
  }

  // A hand-written routine: step k marks "<name>.<k>" and yields yields[k];
  // the step after the last yield ends it.
  RoutinePtr steps(std::string name, std::vector<Yield> yields) {
    // The lambda is mutable because k must survive from one call to the next. It also captures the
    // rig, so the routine may not run after the rig is gone.
    return make_step_routine([this, name = std::move(name), yields = std::move(yields),
                              k = std::size_t{0}]() mutable -> std::optional<Yield> {
      mark(name + "." + std::to_string(k));
      // The mark comes before this test, so a list of n yields leaves n + 1 marks, and an empty
      // list still leaves "<name>.0".
      if (k == yields.size()) return std::nullopt;
      return yields[k++];
    });
  }

  Engine engine;
  std::string label = "outside";
  // These three point at things the engine owns. Once a test has destroyed the host or its object,
  // the matching pointer must not be used again.
  PhaseProbe* probe;
  SceneObject* host_object;
  Host* host;
  CallLog trace;
};

// The same steps written three ways: coroutine adapter, step function, and a
// Routine subclass.
Coroutine counted_coroutine(Rig& rig) {
  // The coroutine keeps only a reference to the rig, so the rig has to outlive it. Three yields
  // split the body into four marked steps, c.0 to c.3.
  rig.mark("c.0");
  co_yield next_frame();
  rig.mark("c.1");
  co_yield wait_seconds(0.2);
  rig.mark("c.2");
  co_yield end_of_frame();
  rig.mark("c.3");
}

// Does by hand what the coroutine does for the test: step_ is the place to continue from, and
// current_ holds the yield of the last successful move.
class CountedRoutine final : public Routine {
 public:
  explicit CountedRoutine(Rig& rig) : rig_(rig) {}
  bool move_next() override {
    rig_.mark("c." + std::to_string(step_));
    static const Yield kYields[] = {next_frame(), wait_seconds(0.2), end_of_frame()};
    // step_ stays at 3 once the end is reached, so further calls keep returning false until a
    // reset.
    if (step_ == 3) return false;
    current_ = kYields[step_++];
    return true;
  }
  const Yield& current() const override { return current_; }
  // current_ keeps its old value here; it is meaningful again only after the next move_next().
  void reset() override { step_ = 0; }

 private:
  Rig& rig_;
  int step_ = 0;
  Yield current_;
};

// Frame 1 adds no time and each later frame adds 0.125, so 0.3 seconds are reached in frame 4, at
// 0.375 (frame 3 stands at 0.25). With time scale 0 the scaled clock stands still and no fixed
// step runs, so those two waits never end, while zero and negative waits still take just one
// frame.
TEST(RoutineYieldTest, EachYieldKindResumesAtItsFrameAndStepWithTimeScaleOneAndZero) {
  struct Row {
    const char* name;
    // A function rather than a ready Yield, because several rows need the rig of the current run
    // to register a hook or start another routine.
    std::function<Yield(Rig&)> yielded;
    std::string at_scale_1, at_scale_0;
  };
  const Row rows[] = {
      {"next frame", [](Rig&) { return next_frame(); }, "2:step6", "2:step6"},
      {"0.3 scaled seconds", [](Rig&) { return wait_seconds(0.3); }, "4:step6", "-"},
      {"0 scaled seconds", [](Rig&) { return wait_seconds(0); }, "2:step6", "2:step6"},
      {"negative scaled seconds", [](Rig&) { return wait_seconds(-1); }, "2:step6", "2:step6"},
      {"0.3 unscaled seconds", [](Rig&) { return wait_seconds_unscaled(0.3); }, "4:step6", "4:step6"},
      {"end of frame", [](Rig&) { return end_of_frame(); }, "2:step10", "2:step10"},
      {"next fixed step", [](Rig&) { return next_fixed_step(); }, "2:fixed1", "-"},
      {"nested routine", [](Rig& rig) { return Yield(rig.steps("child", {wait_seconds_unscaled(0.2)})); },
       "3:step6", "3:step6"},
      {"async op done in frame 3",
       [](Rig& rig) {
         auto op = std::make_shared<DoneOp>();
         rig.engine.hooks().add(FramePhase::InputSampling, [op, &rig] {
           // Input sampling comes before step 6, so the waiter already sees the completion in
           // frame 3. The hook shares ownership of the operation, which keeps it alive until then.
           if (rig.engine.time().frame_count() == 3) op->complete();
         });
         return Yield(std::shared_ptr<AsyncOp>(op));
       },
       "3:step6", "3:step6"},
      {"async op already done",
       [](Rig&) {
         auto op = std::make_shared<DoneOp>();
         // A finished operation does not let the routine carry on within the same call: the waiter
         // still resumes in the next frame. The same holds for the handle of a finished routine
         // below.
         op->complete();
         return Yield(std::shared_ptr<AsyncOp>(op));
       },
       "2:step6", "2:step6"},
      {"running routine's handle",
       [](Rig& rig) { return Yield(rig.host->start_routine(rig.steps("other", {wait_seconds_unscaled(0.3)}))); },
       "4:step6", "4:step6"},
      {"finished routine's handle", [](Rig& rig) { return Yield(rig.host->start_routine(rig.steps("other", {}))); },
       "2:step6", "2:step6"},
      {"until frame 3", [](Rig& rig) { return wait_until([&rig] { return rig.engine.time().frame_count() >= 3; }); },
       "3:step6", "3:step6"},
      {"while before frame 3",
       [](Rig& rig) { return wait_while([&rig] { return rig.engine.time().frame_count() < 3; }); }, "3:step6",
       "3:step6"},
  };
  for (const Row& row : rows) {
    for (const float scale : {1.f, 0.f}) {
      SCOPED_TRACE(fmt::format("{} at time scale {}", row.name, scale));
      Rig rig;
      rig.engine.time().set_time_scale(scale);
      rig.engine.step(0.125);  // frame 1 (dt 0)
      rig.host->start_routine(rig.steps("r", {row.yielded(rig)}));
      EXPECT_EQ(rig.when("r.0"), "1:outside");
      // Runs frames 2 to 8, well past the latest expected resumption in frame 4, so a "-" means
      // the wait was still pending long after the others had ended.
      rig.engine.step_frames(7, 0.125);
      EXPECT_EQ(rig.when("r.1"), scale == 1.f ? row.at_scale_1 : row.at_scale_0);
    }
  }
}

TEST(RoutineYieldTest, WaitsYieldedInsideTheFrameResumeAtTheNextMatchingStep) {
  Rig rig;
  const auto always = [] { return true; };
  // Starting from the early slot of frame 2 puts the first step between step 5 and step 6, so the
  // first end_of_frame can still be met in the same frame.
  rig.engine.early_slot().add([&] {
    if (rig.engine.time().frame_count() != 2) return;
    rig.host->start_routine(rig.steps("r", {end_of_frame(), end_of_frame(), next_fixed_step(), next_fixed_step(),
                                            next_frame(), wait_until(always), wait_seconds(0), end_of_frame(),
                                            next_frame()}));
  });
  rig.engine.step_frames(9, 0.04);  // two fixed steps a frame from frame 2 on
  EXPECT_EQ(rig.take(), (CallLog{
                            "2:step5 r.0",   // started in the early slot
                            "2:step10 r.1",  // end of this frame
                            "3:step10 r.2",  // yielded during step 10: the next frame's
                            "4:fixed1 r.3",  // the next fixed step
                            "4:fixed2 r.4",  // and the one after, same frame
                            "5:step6 r.5",   // nothing after a fixed step: next frame
                            "6:step6 r.6",   // a predicate yielded in step 6 is first tested next frame
                            "7:step6 r.7",   // t = 0: next frame
                            "7:step10 r.8",
                            "8:step6 r.9",
                        }));
}

TEST(RoutineYieldTest, FloatSecondsFallDueInTheFrameThatReachesThem) {
  // After three steps of 0.1 the clock reads about 0.3, slightly less than the widened float
  // 0.30000001. A plain comparison in double would resume a frame late, in frame 5; the expected
  // frames 4 and 7 require that such a tiny shortfall still counts as due.
  Rig rig;
  const float delay = 0.3f;  // widens to a double just above 0.3
  rig.engine.step(0.1);
  rig.host->start_routine(rig.steps("r", {wait_seconds(delay), wait_seconds_unscaled(delay)}));
  rig.engine.step_frames(7, 0.1);
  EXPECT_EQ(rig.take(), (CallLog{"1:outside r.0", "4:step6 r.1", "7:step6 r.2"}));
}

TEST(RoutineYieldTest, EachScaledWaitRestartsInFullWhenYieldedAgain) {
  Rig rig;
  // One Yield value is used for both waits, so it must hold a duration and not a deadline. The
  // first wait runs from 0 to 0.5, in frame 3. The second starts there and needs time 1.0: frame 4
  // gives 0.75, then half speed gives 0.875 and 1.0, which is frame 6.
  const Yield half = wait_seconds(0.5);
  rig.engine.step(0.25);
  rig.host->start_routine(rig.steps("r", {half, half}));
  rig.engine.step_frames(3, 0.25);  // times 0.25, 0.5, 0.75
  rig.engine.time().set_time_scale(0.5f);
  rig.engine.step_frames(5, 0.25);  // times 0.875, 1.0, ...
  EXPECT_EQ(rig.take(), (CallLog{"1:outside r.0", "3:step6 r.1", "6:step6 r.2"}));
}

TEST(RoutineNestingTest, ParentResumesRightAfterTheChildsLastStepInTheSamePhase) {
  struct Row {
    const char* name;
    std::vector<Yield> child_yields;
    CallLog trace;
  };
  const Row rows[] = {
      {"child ends in its first step", {}, {"1:outside p.0", "1:outside child.0", "1:outside p.1"}},
      {"child ends after three frames",
       {next_frame(), next_frame(), next_frame()},
       {"1:outside p.0", "1:outside child.0", "2:step6 child.1", "3:step6 child.2", "4:step6 child.3",
        "4:step6 p.1"}},
      {"child ends at the end of a frame",
       {next_frame(), end_of_frame()},
       {"1:outside p.0", "1:outside child.0", "2:step6 child.1", "2:step10 child.2", "2:step10 p.1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Rig rig;
    rig.engine.step();
    // Yielding the child runs its first step at once, inside start_routine. A child with no yields
    // is therefore over before that call returns, and the parent's next step is traced as
    // "1:outside" too.
    rig.host->start_routine(rig.steps("p", {Yield(rig.steps("child", row.child_yields))}));
    rig.engine.step_frames(5, 0.1);
    EXPECT_EQ(rig.take(), row.trace);
  }
}

TEST(RoutineNestingTest, ThrowingChildIsLoggedOnceAndItsParentGoesOnAsIfItHadEnded) {
  for (const bool in_first_step : {true, false}) {
    SCOPED_TRACE(in_first_step ? "throws in its first step" : "throws in its second step");
    // Created before the rig so that it also captures what is logged while the rig is built and
    // torn down.
    LogCapture capture;
    Rig rig;
    rig.engine.step();
    auto child = make_step_routine([&rig, k = 0, in_first_step]() mutable -> std::optional<Yield> {
      rig.mark("child." + std::to_string(k));
      // The counter is raised before the throw, and the mark is already written, so the failing
      // step itself appears in the trace. When this happens in the first step, the exception must
      // not escape from start_routine.
      if (k++ == (in_first_step ? 0 : 1)) throw InvalidOperationError("broken child");
      return next_frame();
    });
    auto handle = rig.host->start_routine(rig.steps("p", {Yield(child), next_frame()}));
    rig.engine.step_frames(4, 0.1);
    const CallLog expected = in_first_step ? CallLog{"1:outside p.0", "1:outside child.0", "1:outside p.1",
                                                     "2:step6 p.2"}
                                           : CallLog{"1:outside p.0", "1:outside child.0", "2:step6 child.1",
                                                     "2:step6 p.1", "3:step6 p.2"};
    EXPECT_EQ(rig.take(), expected);
    // Exactly one entry: the failure is reported for the child and not a second time for the
    // parent that was waiting on it.
    EXPECT_EQ(capture.count(LogLevel::Exception), 1u);
    EXPECT_TRUE(capture.contains(LogLevel::Exception, "InvalidOperationError: broken child"));
    EXPECT_FALSE(handle);
  }
}

TEST(RoutineNestingTest, StoppingTheOuterRoutineEndsTheRunningChildToo) {
  Rig rig;
  rig.engine.step();
  auto handle = rig.host->start_routine(
      rig.steps("p", {Yield(rig.steps("child", {next_frame(), next_frame(), next_frame()}))}));
  rig.engine.step(0.1);
  EXPECT_TRUE(handle);
  rig.host->stop_routine(handle);
  // The handle turns false at once, without another frame. The four frames that follow would show
  // child.2 if only the parent had been stopped.
  EXPECT_FALSE(handle);
  rig.engine.step_frames(4, 0.1);
  EXPECT_EQ(rig.take(), (CallLog{"1:outside p.0", "1:outside child.0", "2:step6 child.1"}));
}

TEST(RoutineHandleWaitTest, StoppedOrDeadAwaitedRoutineResumesTheWaiterAtTheNextStepSix) {
  struct Row {
    const char* name;
    std::function<void(Rig&, Host&, RoutineHandle&)> end_awaited;  // in the early slot of frame 3
    std::string resumed;
  };
  const Row rows[] = {
      {"stopped during step 5", [](Rig& rig, Host&, RoutineHandle& h) { rig.host->stop_routine(h); }, "3:step6"},
      {"its host deactivated", [](Rig&, Host& other, RoutineHandle&) { other.object().set_active(false); },
       "3:step6"},
      // Deferred destruction: the awaited routine dies at step 11.
      {"its host destroyed", [](Rig& rig, Host& other, RoutineHandle&) { rig.engine.destroy(other.object()); },
       "4:step6"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Rig rig;
    auto& other = rig.engine.create_object("Other").add_component<Host>();
    rig.engine.step();
    // Waits 100 seconds while the test covers about half a second, so only the row's action can
    // end it. Its second step must never be traced, because ending a routine from outside does not
    // run the rest of it.
    RoutineHandle awaited = other.start_routine(rig.steps("awaited", {wait_seconds(100)}));
    rig.host->start_routine(rig.steps("waiter", {Yield(awaited)}));
    rig.engine.early_slot().add([&] {
      // The early slot runs before step 6, so an immediate end is noticed in frame 3. Deferred
      // destruction happens after step 6 of that frame, which leaves the waiter until frame 4.
      if (rig.engine.time().frame_count() == 3) row.end_awaited(rig, other, awaited);
    });
    rig.engine.step_frames(5, 0.1);
    EXPECT_EQ(rig.when("waiter.1"), row.resumed);
    EXPECT_EQ(rig.when("awaited.1"), "-");
    EXPECT_FALSE(awaited);
  }
}

TEST(RoutineHandleWaitTest, StoppingAHandleOutsideTheFrameResumesTheWaiterInTheNextFrame) {
  Rig rig;
  rig.engine.step();
  RoutineHandle awaited = rig.host->start_routine(rig.steps("awaited", {next_frame(), next_frame()}));
  rig.host->start_routine(rig.steps("waiter", {Yield(awaited)}));
  rig.engine.step(0.1);
  // The waiter is not resumed from within this call, or its mark would read "2:outside"; it waits
  // for step 6 of frame 3.
  rig.host->stop_routine(awaited);
  rig.host->stop_routine(awaited);       // finished handles are ignored
  rig.host->stop_routine(RoutineHandle{});  // and so are empty ones
  rig.engine.step_frames(2, 0.1);
  EXPECT_EQ(rig.take(), (CallLog{"1:outside awaited.0", "1:outside waiter.0", "2:step6 awaited.1",
                                 "3:step6 waiter.1"}));
}

// Keeps the handle of the routine it runs, as a scene transition does.
struct HandleKeeper {
  RoutineHandle routine;
  int polls = 0;
};

// Waits until polled `polls` times; the routine and its wait both hold the keeper.
Coroutine held_by(std::shared_ptr<HandleKeeper> keeper, int polls) {
  // The poll counter on the keeper is compared with the captured limit. With a limit of 4 the
  // polls fall in frames 2 to 5, so the routine is still waiting after the first three frames and
  // ends in the fourth.
  const Yield wait = wait_until([keeper, polls] { return ++keeper->polls >= polls; });
  co_yield wait;
}

TEST(RoutineHandleTest, AnObjectKeepingTheHandleOfARoutineThatHoldsItIsReleasedWhenTheRoutineEnds) {
  struct Row {
    const char* name;
    int polls;
    std::function<void(std::unique_ptr<Rig>&, HandleKeeper&)> end;  // after three frames
  };
  const Row rows[] = {
      {"it ends by itself", 4, [](std::unique_ptr<Rig>&, HandleKeeper&) {}},
      {"stopped by its handle", 1000,
       [](std::unique_ptr<Rig>& rig, HandleKeeper& keeper) { rig->host->stop_routine(keeper.routine); }},
      {"its host destroyed", 1000, [](std::unique_ptr<Rig>& rig, HandleKeeper&) { rig->engine.destroy(*rig->host_object); }},
      {"its engine ended", 1000, [](std::unique_ptr<Rig>& rig, HandleKeeper&) { rig.reset(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto rig = std::make_unique<Rig>();
    rig->engine.step();
    std::weak_ptr<HandleKeeper> watched;
    {
      auto keeper = std::make_shared<HandleKeeper>();
      // The first step runs before the handle is assigned, so the body must not depend on
      // keeper->routine at that point.
      keeper->routine = rig->host->start_routine(routine(held_by(keeper, row.polls)));
      watched = keeper;
    }
    // The local shared_ptr is gone by now, so whatever still keeps the keeper alive comes from the
    // routine.
    rig->engine.step_frames(3, 0.1);
    ASSERT_FALSE(watched.expired());
    // The temporary from lock() lives until the end of this statement, so the keeper stays valid
    // during the action even when the action frees the routine.
    row.end(rig, *watched.lock());
    // These frames let the fourth poll and the deferred destruction happen. The pointer is null in
    // the row that has already ended the engine.
    if (rig) rig->engine.step_frames(2, 0.1);
    EXPECT_TRUE(watched.expired());
  }
}

TEST(RoutineHostTest, DeactivationAndDestructionEndRoutinesButDisablingDoesNot) {
  struct Row {
    const char* name;
    std::function<void(Rig&)> act;  // in the early slot of frame 3
    std::string last_step;          // where "r.<last>" ran
    int steps_run;
  };
  const Row rows[] = {
      {"host disabled", [](Rig& rig) { rig.host->set_enabled(false); }, "6:step6 r.5", 6},
      {"host object deactivated", [](Rig& rig) { rig.host_object->set_active(false); }, "2:step6 r.1", 2},
      {"parent deactivated",
       [](Rig& rig) {
         auto& parent = rig.engine.create_object("Parent");
         rig.host_object->transform().set_parent(&parent.transform());
         // Only the parent is switched off here; the host's object becomes inactive through its
         // new place in the hierarchy, and that has to end the routine as well.
         parent.set_active(false);
       },
       "2:step6 r.1", 2},
      // Deferred: the routine runs its step of this frame, then dies at step 11.
      {"host object destroyed", [](Rig& rig) { rig.engine.destroy(*rig.host_object); }, "3:step6 r.2", 3},
      {"host component destroyed", [](Rig& rig) { rig.engine.destroy(*rig.host); }, "3:step6 r.2", 3},
      {"host destroyed at once", [](Rig& rig) { rig.engine.destroy_immediate(*rig.host); }, "2:step6 r.1", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Rig rig;
    // Taken before anything is destroyed. Unlike the raw pointer in the rig, it can be asked later
    // whether the object still exists.
    const auto host_ref = rig.host_object->ref();
    rig.engine.step();
    const auto handle = rig.host->start_routine(
        rig.steps("r", {next_frame(), next_frame(), next_frame(), next_frame(), next_frame()}));
    rig.engine.early_slot().add([&] {
      if (rig.engine.time().frame_count() == 3) row.act(rig);
    });
    rig.engine.step_frames(4, 0.1);
    // Reactivation does not bring a routine back.
    if (SceneObject* host = host_ref.get(); host && !host->active_self()) host->set_active(true);
    rig.engine.step_frames(3, 0.1);
    const CallLog trace = rig.take();
    EXPECT_EQ(trace.size(), static_cast<std::size_t>(row.steps_run));
    EXPECT_EQ(trace.back(), row.last_step);
    EXPECT_FALSE(handle);
  }
}

TEST(RoutineHostTest, ARoutineThatDeactivatesOrStopsItsOwnHostEndsThereSafely) {
  struct Row {
    const char* name;
    std::function<void(Rig&)> act;
  };
  const Row rows[] = {
      {"deactivates its object", [](Rig& rig) { rig.host_object->set_active(false); }},
      {"stops all routines of its host", [](Rig& rig) { rig.host->stop_all_routines(); }},
      {"destroys its object at once", [](Rig& rig) { rig.engine.destroy_immediate(*rig.host_object); }},
  };
  for (const Row& row : rows) {
    for (const bool first_step : {true, false}) {
      SCOPED_TRACE(fmt::format("{} in its {} step", row.name, first_step ? "first" : "second"));
      Rig rig;
      rig.engine.step();
      auto body = make_step_routine([&rig, &row, first_step, k = 0]() mutable -> std::optional<Yield> {
        rig.mark("r." + std::to_string(k));
        // The step still runs to its return after the action has ended the routine, and the yield
        // it returns must be dropped. In the first-step case this happens inside start_routine,
        // which then has to hand back a handle that is already false.
        if (k++ == (first_step ? 0 : 1)) row.act(rig);
        return next_frame();
      });
      const auto handle = rig.host->start_routine(body);
      rig.engine.step_frames(4, 0.1);
      EXPECT_EQ(rig.take().size(), first_step ? 1u : 2u);
      EXPECT_FALSE(handle);
    }
  }
}

TEST(RoutineHostTest, StartingOnAnInactiveHostLogsAndGivesAnEmptyHandle) {
  LogCapture capture;
  Rig rig;
  rig.host_object->set_active(false);
  // Not even the first step runs, hence the empty trace. The start is not queued either:
  // activating the object afterwards brings nothing back.
  const auto handle = rig.host->start_routine(rig.steps("r", {next_frame()}));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(rig.take().empty());
  EXPECT_TRUE(capture.contains(LogLevel::Error, "inactive"));
  rig.host_object->set_active(true);
  rig.engine.step_frames(2, 0.1);
  EXPECT_TRUE(rig.take().empty());
}

TEST(RoutineStepsTest, CoroutineAdapterAndHandWrittenStepsRunAlike) {
  std::vector<CallLog> traces;
  for (int kind = 0; kind < 2; ++kind) {
    Rig rig;
    rig.engine.step();
    const auto handle = rig.host->start_routine(kind == 0 ? routine(counted_coroutine(rig))
                                                          : RoutinePtr(std::make_shared<CountedRoutine>(rig)));
    // Reads the trace without taking it, so this line is still there for the full comparison at
    // the end.
    EXPECT_EQ(rig.trace, (CallLog{"1:outside c.0"}));  // the first step runs inside the call
    EXPECT_TRUE(handle);
    rig.engine.step_frames(5, 0.1);
    EXPECT_FALSE(handle);
    traces.push_back(rig.take());
  }
  // The 0.2 second wait begins in frame 2 at time 0.1 and is due at 0.3, in frame 4. The
  // end_of_frame yielded there is met in that same frame, at step 10.
  EXPECT_EQ(traces[0], (CallLog{"1:outside c.0", "2:step6 c.1", "4:step6 c.2", "4:step10 c.3"}));
  EXPECT_EQ(traces[1], traces[0]);
}

TEST(RoutineStepsTest, CallersCanDriveAndInspectARoutineThemselves) {
  Rig rig;
  auto coroutine = routine(counted_coroutine(rig));
  // No scheduler is involved: each move_next() runs straight to the next yield, and current() only
  // describes a wait that the caller is free to ignore.
  ASSERT_TRUE(coroutine->move_next());
  EXPECT_TRUE(std::holds_alternative<yield::NextFrame>(coroutine->current()));
  ASSERT_TRUE(coroutine->move_next());
  ASSERT_TRUE(std::holds_alternative<yield::ScaledSeconds>(coroutine->current()));
  EXPECT_DOUBLE_EQ(std::get<yield::ScaledSeconds>(coroutine->current()).seconds, 0.2);
  ASSERT_TRUE(coroutine->move_next());
  EXPECT_FALSE(coroutine->move_next());
  // Asking again after the end is allowed and keeps returning false.
  EXPECT_FALSE(coroutine->move_next());
  EXPECT_THROW(coroutine->reset(), NotSupportedError);

  // Hand-written steps reset to their first step.
  CountedRoutine counted(rig);
  EXPECT_TRUE(counted.move_next());
  EXPECT_TRUE(counted.move_next());
  counted.reset();
  // Two moves had left it at the 0.2 second wait. Getting NextFrame now shows that the reset went
  // back to the first yield and did not continue with the third.
  EXPECT_TRUE(counted.move_next());
  EXPECT_TRUE(std::holds_alternative<yield::NextFrame>(counted.current()));
  auto stepped = make_step_routine([n = 0]() mutable -> std::optional<Yield> {
    // The counter is raised before it is used, so the waits are 1 and 2 seconds and the third call
    // ends the routine. A wait of 1 second after the reset shows that the captured counter is back
    // at its initial value.
    if (n++ == 2) return std::nullopt;
    return wait_seconds(n);
  });
  EXPECT_TRUE(stepped->move_next());
  EXPECT_TRUE(stepped->move_next());
  EXPECT_FALSE(stepped->move_next());
  stepped->reset();
  ASSERT_TRUE(stepped->move_next());
  EXPECT_DOUBLE_EQ(std::get<yield::ScaledSeconds>(stepped->current()).seconds, 1);
}

// A custom wait of n frames that callers yield repeatedly, resetting it in between.
class FramesWait final : public Routine {
 public:
  explicit FramesWait(int frames) : frames_(frames), left_(frames) {}
  // Testing before decrementing gives exactly frames_ successful moves: with 2, the calls return
  // true, true, false. A used-up wait stays over until reset() refills left_.
  bool move_next() override { return left_-- > 0; }
  const Yield& current() const override { return current_; }
  void reset() override { left_ = frames_; }

 private:
  int frames_;
  int left_;
  Yield current_ = next_frame();
};

TEST(RoutineStepsTest, ARepeatingHandWrittenWaitWaitsInFullAfterEachReset) {
  Rig rig;
  rig.engine.step();
  auto wait = std::make_shared<FramesWait>(2);
  rig.host->start_routine(make_step_routine([&rig, wait, k = 0]() mutable -> std::optional<Yield> {
    rig.mark("r." + std::to_string(k));
    // k is raised here, so the next line sees the new value. The fourth call therefore skips the
    // reset, yields a wait that is already over and gets r.4 in the same step as r.3, while the
    // three reset waits take two frames each.
    if (k++ == 4) return std::nullopt;
    if (k == 4) return Yield(RoutinePtr(wait));  // yielded without a reset: already over
    wait->reset();
    return Yield(RoutinePtr(wait));
  }));
  rig.engine.step_frames(10, 0.1);
  EXPECT_EQ(rig.take(), (CallLog{"1:outside r.0", "3:step6 r.1", "5:step6 r.2", "7:step6 r.3", "7:step6 r.4"}));
}

class NamedRoutines : public Script {};

void register_named_routines(Rig& rig) {
  // The method registry outlives each single rig, so the registered functions read this pointer
  // instead of capturing a rig. Every test that starts these routines by name must call this
  // function first, or they would use the rig of an earlier test.
  static Rig* current = nullptr;
  current = &rig;
  // A function-local static, so the names are added to the registry just once per process, however
  // many rigs are set up.
  static const bool registered = [] {
    auto& methods = MethodRegistry::instance();
    const TypeInfo& type = type_info_of<NamedRoutines>();
    methods.add_routine(type, "Blink", MethodArgKind::None,
                        [](Component&, const MethodArg&) { return current->steps("blink", {next_frame(), next_frame()}); });
    methods.add_routine(type, "Count", MethodArgKind::Int, [](Component&, const MethodArg& arg) {
      return current->steps("count" + std::to_string(std::get<int>(arg)), {next_frame(), next_frame()});
    });
    return true;
  }();
  (void)registered;
}

TEST(RoutineStopTest, StopByHandleByNameAndAllOnAHost) {
  LogCapture capture;
  Rig rig;
  register_named_routines(rig);
  auto& named = rig.host_object->add_component<NamedRoutines>();
  auto& neighbour = rig.engine.create_object("Neighbour").add_component<NamedRoutines>();
  rig.engine.step();

  const auto blink = named.start_routine("Blink");
  // Starting the same name twice gives two independent runs with their own handles; stopping by
  // name later ends both.
  const auto blink_again = named.start_routine("Blink");
  const auto count = named.start_routine("Count", 3);
  const auto plain = named.start_routine(rig.steps("plain", {next_frame(), next_frame()}));
  const auto other = neighbour.start_routine("Blink");
  EXPECT_TRUE(blink && blink_again && count && plain && other);
  EXPECT_FALSE(named.start_routine("Missing"));
  EXPECT_TRUE(capture.contains(LogLevel::Error, "Missing"));

  named.stop_routine("Blink");
  EXPECT_FALSE(blink);
  EXPECT_FALSE(blink_again);
  EXPECT_TRUE(count);
  EXPECT_TRUE(other);  // another host's routine of that name goes on
  named.stop_routine(count);
  EXPECT_FALSE(count);
  EXPECT_TRUE(plain);
  // Also ends the routine that was started from an object and has no registered name. The
  // neighbour on another host is untouched, so only its two remaining steps show up in frames 2
  // and 3.
  named.stop_all_routines();
  EXPECT_FALSE(plain);
  EXPECT_TRUE(other);
  rig.engine.step_frames(3, 0.1);
  EXPECT_EQ(rig.take(), (CallLog{"1:outside blink.0", "1:outside blink.0", "1:outside count3.0",
                                 "1:outside plain.0", "1:outside blink.0", "2:step6 blink.1", "3:step6 blink.2"}));
}

}  // namespace
}  // namespace engine::testing
