/*
 * Tests calls that are put off, either to the next frame through NextFrameCall or by a span of
 * time through DelayedCallHandler and CoroutineHandler. A test queues actions, steps the engine
 * with Frames and then reads counters, or notes that carry the frame number, to see what ran and
 * when. Time scale, active scene and calling thread are varied, since each of them can decide
 * whether a waiting call runs.
 */
#include <algorithm>
#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/coroutine.hpp"
#include "engine/core/main_thread.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service/core/timing/delayed_call_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

class TimingTest : public ServiceTest {
 protected:
  // The hook table is empty, so the application's own startup hooks stay out of these tests.
  // no_hooks_ is ready for use here although it is declared further down, as members are built
  // before the constructor body runs.
  TimingTest() {
    InstallServiceCore(engine_, no_hooks_);
    Boot();
  }
  int frame() const { return engine_.time().frame_count(); }
  // The frame is read when the action runs, not when it is made: Note("zero") run in frame 3
  // records "zero@3". The action captures the fixture, so it must not outlive the test.
  Action Note(std::string text) {
    return [this, text] { calls_.push_back(text + "@" + std::to_string(frame())); };
  }
  StartupHookTable no_hooks_;
  std::vector<std::string> calls_;
};

TEST_F(TimingTest, TwoSavesInAFrameGiveOneSaveOnTheNext) {
  // Later counts are compared with this one, since the boot may already have saved.
  const int saves = engine_.prefs().save_count();
  NextFrameCall::SavePrefs();
  NextFrameCall::SavePrefs();
  EXPECT_EQ(engine_.prefs().save_count(), saves);
  Frames(1);
  EXPECT_EQ(engine_.prefs().save_count(), saves + 1);
  Frames(1);
  EXPECT_EQ(engine_.prefs().save_count(), saves + 1);
}

TEST_F(TimingTest, OneTimeCallsCompareIdentitiesPlainAddsAlwaysQueue) {
  int token = 0;
  int runs = 0;
  // Lambdas cannot be compared with each other. The token gives the action an identity, by which
  // AddOneTimeCall and Contains recognise it.
  const Action action = WithToken<void()>(&token, [&] { ++runs; });
  NextFrameCall::Add(action);
  // The action is already waiting, so this call adds nothing, while the plain Add below queues it
  // again. That makes two runs out of three requests.
  NextFrameCall::AddOneTimeCall(action);
  EXPECT_TRUE(NextFrameCall::Contains(action));
  NextFrameCall::Add(action);
  Frames(1);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(NextFrameCall::Contains(action));
}

TEST_F(TimingTest, ANullActionIsRefused) {
  NextFrameCall::Add(nullptr);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "NextFrameCall Please remove call to empty Action"));
}

// Queues from each phase of frame N and records the frame it ran in.
class Queuer : public engine::Script {
 public:
  explicit Queuer(std::vector<std::string>* calls) : calls_(calls) {}
  void start() override { Queue("start"); }
  void update() override { Once("update"); }
  void late_update() override { Once("late"); }
  void Queue(const std::string& phase) {
    const int queued = object().engine().time().frame_count();
    // The frame of queueing is captured by value and the current frame is read when the action
    // runs. Queued in frame 4 and run in frame 5, it records "+1".
    NextFrameCall::Add([this, phase, queued] {
      calls_->push_back(phase + " +" + std::to_string(object().engine().time().frame_count() - queued));
    });
  }

 private:
  void Once(const std::string& phase) {
    // insert reports true only the first time a phase is seen, so update and late_update queue one
    // action each although they are called every frame.
    if (done_.insert(phase).second) Queue(phase);
  }
  std::vector<std::string>* calls_;
  std::set<std::string> done_;
};

engine::Coroutine QueueFromRoutine(Queuer* queuer) {
  // The first yield resumes in the routine phase of the next frame, the second at the end of that
  // frame, so two more phases are covered.
  co_yield engine::next_frame();
  queuer->Queue("routine");
  co_yield engine::end_of_frame();
  queuer->Queue("end of frame");
}

TEST_F(TimingTest, AnActionQueuedInAnyPhaseRunsOneFrameLater) {
  std::vector<std::string> calls;
  auto& queuer = engine_.create_object("Q").add_component<Queuer>(&calls);
  queuer.start_routine(engine::routine(QueueFromRoutine(&queuer)));
  NextFrameCall::Add([&] {
    calls.push_back("action");
    // This is queued while the queue is being worked off. It must wait for the following frame and
    // not join the current round, which would record "+0".
    queuer.Queue("inside an action");
  });
  Frames(4);
  // The order in which the phases queue is not under test, so the entries are sorted and the
  // expected list is alphabetical.
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (std::vector<std::string>{"action", "end of frame +1", "inside an action +1", "late +1",
                                             "routine +1", "start +1", "update +1"}));
}

TEST_F(TimingTest, AThrowingActionDoesNotStopTheOthers) {
  // The throwing action is queued first, so "after" can run only if each action's exception is
  // caught on its own.
  NextFrameCall::Add([] { throw std::runtime_error("broken"); });
  NextFrameCall::Add(Note("after"));
  Frames(1);
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "NextFrameCall runtime_error - broken"));
}

TEST_F(TimingTest, ActionsFromOtherThreadsRunOnceEachOnTheMainThread) {
  // The agent is made here on the main thread, because an Add from a worker thread cannot make it,
  // as the next test shows.
  NextFrameCall::CheckAgent();
  constexpr int kThreads = 8;
  constexpr int kPerThread = 1000;
  std::vector<int> runs(kThreads * kPerThread, 0);
  std::atomic<int> off_main{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        // The index is copied, since i moves on while the action waits. Each action has its own
        // slot, so action 5 of thread 2 counts in slot 2005, and a lost or doubled action leaves a
        // slot that is not 1.
        NextFrameCall::Add([&, index = t * kPerThread + i] {
          if (!engine::is_main_thread()) ++off_main;
          ++runs[index];
        });
      }
    });
  }
  // All threads must be joined before the frame is stepped, or some actions would be queued too
  // late to run in it.
  for (auto& thread : threads) thread.join();
  Frames(1);
  EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), kThreads * kPerThread);
  EXPECT_EQ(off_main.load(), 0);
  EXPECT_EQ(log_.records().size(), 0u);
}

TEST_F(TimingTest, OffTheMainThreadTheAgentIsNotMadeButTheActionWaits) {
  int runs = 0;
  std::thread([&] { NextFrameCall::Add([&] { ++runs; }); }).join();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "NextFrameCall InvalidOperationError"));
  EXPECT_FALSE(ServiceContainer::Exists());
  Frames(1);
  EXPECT_EQ(runs, 0);
  // An empty action added on the main thread makes the agent, which then also runs the action left
  // waiting by the worker thread.
  NextFrameCall::Add([] {});
  Frames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimingTest, InvokeBelowTheFrameDeltaRunsNextFrame) {
  Frames(1);  // dt 0.1 from here on
  // A delay of 0 lies below the frame delta of 0.1, so the call goes to the next-frame queue. No
  // routine is started, and the handle is empty.
  const auto handle = DelayedCallHandler::Invoke(nullptr, Note("zero"), 0);
  EXPECT_FALSE(static_cast<bool>(handle));
  Frames(1);
  EXPECT_EQ(calls_, (std::vector<std::string>{"zero@3"}));
}

TEST_F(TimingTest, InvokeAtTimeScaleZeroStartsARoutine) {
  // At time scale 0 the frame delta is 0 as well. A delay of 0 is then not below it, so the
  // shortcut does not apply and a routine carries the call.
  engine_.time().set_time_scale(0);
  Frames(1);
  const auto handle = DelayedCallHandler::Invoke(nullptr, Note("zero"), 0);
  EXPECT_TRUE(static_cast<bool>(handle));
  Frames(1);
  EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(TimingTest, InvokeChecksItsArguments) {
  EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, nullptr, 1), engine::ArgumentNullError);
  for (const float rate : {0.0F, -1.0F}) {
    try {
      DelayedCallHandler::InvokeRepeating(nullptr, Note("x"), rate);
      // Reached only when nothing was thrown. It records the failure and lets the loop go on to
      // the next rate.
      ADD_FAILURE() << "no error for rate " << rate;
    } catch (const engine::ParameterError& error) {
      EXPECT_EQ(error.param_name(), "repeat_rate");
      EXPECT_THAT(error.what(), ::testing::StartsWith("cannot be zero"));
    }
  }
}

TEST_F(TimingTest, SceneBoundCallsDieWithTheirSceneUndestroyableOnesSurvive) {
  DelayedCallHandler::Invoke(nullptr, Note("bound"), 0.5F);
  // The last argument keeps this call alive across scene loads; the call above hangs on a host
  // object in the current scene and goes with it.
  DelayedCallHandler::Invoke(nullptr, Note("kept"), 0.5F, false, true);
  ASSERT_NE(engine_.find(CoroutineHandler::kSceneHostName), nullptr);
  engine_.scenes().load("MainMenu");
  Frames(10);
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_.front().substr(0, 4), "kept");
  // The earlier host went with its scene, so a new scene-bound call must get a host in the scene
  // that is active now.
  DelayedCallHandler::Invoke(nullptr, Note("again"), 0.5F);
  EXPECT_EQ(engine_.find(CoroutineHandler::kSceneHostName)->scene().name(), "MainMenu");
}

TEST_F(TimingTest, RealtimeRepeatsAtTimeScaleZeroScaledDoesNot) {
  engine_.time().set_time_scale(0);
  int realtime = 0;
  int scaled = 0;
  DelayedCallHandler::InvokeRepeating(nullptr, [&] { ++realtime; }, 0.25F, true);
  DelayedCallHandler::InvokeRepeating(nullptr, [&] { ++scaled; }, 0.25F, false);
  Frames(10);
  // Ten frames of 0.1 s make 1 s. Even if each 0.25 s wait is rounded up to three whole frames,
  // three rounds fit in.
  EXPECT_GE(realtime, 3);
  EXPECT_EQ(scaled, 0);
}

TEST_F(TimingTest, ARepeatingScaledWaitWaitsItsFullTimeEachRound) {
  std::vector<float> at;
  // One wait object serves all the rounds, so it has to start anew each time. If it kept its
  // elapsed time, the second round would end too early.
  CoroutineHandler::Start(engine::wait_seconds(0.3), [&] { at.push_back(engine_.time().time()); }, false, true);
  Frames(10);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.3F, 1e-4);
  EXPECT_NEAR(at[1], 0.6F, 1e-4);
  EXPECT_NEAR(at[2], 0.9F, 1e-4);
}

TEST_F(TimingTest, StopEndsACallAndIgnoresAnEmptyHandle) {
  CoroutineHandler::Stop({});
  const auto handle = DelayedCallHandler::DelayedCallScaled(Note("stopped"), 0.2F, true);
  DelayedCallHandler::StopDelayedCall(handle);
  Frames(5);
  EXPECT_TRUE(calls_.empty());
  // The handle is const and was valid, yet it now tests false: it reflects whether the call is
  // still alive, not whether it was once set.
  EXPECT_FALSE(static_cast<bool>(handle));
}

}  // namespace
}  // namespace KWO::testing
