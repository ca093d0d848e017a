/*
 * Exercises the ways to stop, pause, finish and look up tweens: through a handle, an id, a target
 * or all at once. The tests act between frames or from inside a callback, then check values,
 * handle states and the order of callbacks. Calls that act on a group return how many tweens they
 * affected, and those counts are checked as well. As the fixture's frames last 0.25 s, a linear
 * move from 0 to 4 over 1 s gains 1 per frame.
 */
#include <unordered_set>

#include "engine/log/log_capture.hpp"
#include "platform/tween/tween_fixture.hpp"

namespace engine::tw::testing {
namespace {

using ControlTest = TweenTest;

TEST_F(ControlTest, KillAndCompleteTable) {
  struct Case {
    const char* name;
    int loops;
    std::function<void(Tween)> act;
    float value;  // of x after two more frames
    std::vector<std::string> callbacks;
  };
  // The action comes after one frame, at x = 1. A kill leaves it there; finishing a single loop
  // jumps to 4. An endless tween has no end to jump to, so kill(true) merely stops it and
  // complete() does nothing, letting it reach 3. Two yoyo loops end back at 0, with one step
  // callback rather than two.
  const Case cases[] = {
      {"kill", 1, [](Tween t) { t.kill(); }, 1, {}},
      {"kill with complete", 1, [](Tween t) { t.kill(true); }, 4, {"step", "complete"}},
      {"complete", 1, [](Tween t) { t.complete(); }, 4, {"step", "complete"}},
      {"kill with complete, endless", -1, [](Tween t) { t.kill(true); }, 1, {}},
      {"complete, endless", -1, [](Tween t) { t.complete(); }, 3, {}},
      {"complete, yoyo 2", 2, [](Tween t) { t.complete(); }, 0, {"step", "complete"}},
  };
  for (const Case& c : cases) {
    Transform& t = object(c.name);
    std::vector<std::string> seen;
    const Tween tween = move_x(ref(t), 4, 1)
                            .ease(Ease::Linear)
                            .loops(c.loops, LoopType::Yoyo)
                            .on_step_complete([&seen] { seen.push_back("step"); })
                            .on_complete([&seen] { seen.push_back("complete"); });
    step();
    c.act(tween);
    step(2);
    EXPECT_FLOAT_EQ(t.position().x, c.value) << c.name;
    EXPECT_EQ(seen, c.callbacks) << c.name;
    EXPECT_EQ(tween.is_active(), c.loops < 0 && std::string(c.name) == "complete, endless") << c.name;
    // The endless row is still running here, and its callbacks refer to the local vector that dies
    // with this iteration, so it must go before the next step().
    kill_all();
  }
}

TEST_F(ControlTest, KillsFromInsideCallbacksStopAtOnce) {
  struct Case {
    const char* name;
    bool kill_in_update;
    bool kill_in_step;
    bool kill_in_complete;
    bool kill_all_in_update;
    std::vector<std::string> expected;
  };
  // In the finishing frame the order is step, update, complete, after the lone update of the first
  // frame. A kill in the step callback therefore suppresses the second update as well as the
  // completion.
  const Case cases[] = {
      {"own update", true, false, false, false, {"update"}},
      {"own step complete", false, true, false, false, {"update", "step"}},
      {"own complete", false, false, true, false, {"update", "step", "update", "complete"}},
      {"kill all in update", false, false, false, true, {"update"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> seen;
    // Declared ahead of the chain because the callbacks capture it by reference; it holds the real
    // handle by the time step() first runs them.
    Tween self;
    Transform& other_target = object("Other");
    // Lasts 2 s while the test runs 1 s, so if it is inactive afterwards kill_all must have ended
    // it.
    const Tween other = move_x(ref(other_target), 4, 2).ease(Ease::Linear);
    self = virtual_float(0, 1, 0.5f, nullptr)
               .on_update([&] {
                 seen.push_back("update");
                 if (c.kill_in_update) self.kill();
                 if (c.kill_all_in_update) kill_all();
               })
               .on_step_complete([&] {
                 seen.push_back("step");
                 if (c.kill_in_step) self.kill();
               })
               .on_complete([&] {
                 seen.push_back("complete");
                 // Asking for completion from within the completion callback must not run that
                 // callback a second time, which is why "complete" is expected once.
                 if (c.kill_in_complete) self.kill(true);
               });
    step(4);
    EXPECT_EQ(seen, c.expected) << c.name;
    EXPECT_FALSE(self.is_active()) << c.name;
    EXPECT_EQ(other.is_active(), !c.kill_all_in_update) << c.name;
    kill_all();
  }
}

TEST_F(ControlTest, AKillOfATweenLaterInThePassSkipsItAtOnce) {
  Transform& t = object("T");
  Tween victim;
  // Depends on tweens being processed in creation order: this one updates first and kills the
  // other before its first write, so x stays 0 and no update is logged.
  virtual_float(0, 1, 1, nullptr).on_update([&victim] { victim.kill(); });
  victim = move_x(ref(t), 4, 1).on_update(record("victim", "update"));
  step(2);
  EXPECT_FLOAT_EQ(t.position().x, 0.0f);
  EXPECT_TRUE(log.empty());
}

TEST_F(ControlTest, StaleHandlesStayInertAfterSlotReuse) {
  Transform& t = object("T");
  const Tween first = move_x(ref(t), 4, 1);
  first.kill();
  step();
  const Tween second = move_x(ref(t), 8, 1).ease(Ease::Linear);
  // Without a shared slot the rest would prove nothing about reuse, so the test stops here if the
  // indices differ.
  ASSERT_EQ(second.index(), first.index());
  EXPECT_NE(second, first);
  EXPECT_FALSE(first.is_active());
  first.kill();
  first.pause();
  first.complete();
  EXPECT_TRUE(second.is_active());
  EXPECT_TRUE(second.is_playing());
  // Two frames of a 0 to 8 move give 4, which shows that the stale kill, pause and complete did
  // not reach the new tween.
  step(2);
  EXPECT_FLOAT_EQ(t.position().x, 4.0f);
  EXPECT_FALSE(Tween().is_active());
  const std::unordered_set<Tween> set{first, second, Tween()};
  EXPECT_EQ(set.size(), 3u);
}

TEST_F(ControlTest, PausedByTheGameStaysPausedAfterPauseAllAndPlayBack) {
  const Tween t1 = virtual_float(0, 1, 5, nullptr);
  const Tween t2 = virtual_float(0, 1, 5, nullptr);
  const Tween t3 = delayed_call(5, nullptr);
  t1.pause();
  step();
  // Remembers what was paused beforehand. Subtracting this list from the later one leaves just the
  // tweens that pause_all stopped, so playing those back does not wake t1.
  const std::vector<Tween> before = paused_tweens();
  std::vector<Tween> paused_now;
  // The result is 2, not 3, because t1 was already paused and is neither counted nor listed.
  EXPECT_EQ(pause_all(&paused_now), 2);
  EXPECT_EQ(paused_now, (std::vector<Tween>{t2, t3}));
  std::vector<Tween> to_play;
  for (const Tween tween : paused_tweens()) {
    if (std::find(before.begin(), before.end(), tween) == before.end()) to_play.push_back(tween);
  }
  EXPECT_EQ(to_play, (std::vector<Tween>{t2, t3}));
  for (const Tween tween : to_play) tween.play();
  const float elapsed = t2.elapsed();
  step();
  EXPECT_FALSE(t1.is_playing());
  EXPECT_TRUE(t2.is_playing());
  EXPECT_FLOAT_EQ(t2.elapsed(), elapsed + 0.25f);
  EXPECT_FLOAT_EQ(t1.elapsed(), 0.0f);
}

TEST_F(ControlTest, PauseFiresThePauseCallbackOnceAndHoldsTheValue) {
  Transform& t = object("T");
  Tween tween = move_x(ref(t), 4, 1).ease(Ease::Linear);
  recorded(tween, "move");
  step();
  tween.pause();
  tween.pause();
  // Frames 3 to 6 pass while paused. One quarter was done in frame 2, so the remaining three run
  // in frames 7 to 9 and the completion is logged at 9.
  step(4);
  EXPECT_FLOAT_EQ(t.position().x, 1.0f);
  tween.play();
  step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"2 move.start", "2 move.pause", "9 move.step", "9 move.complete"}));
}

TEST_F(ControlTest, IdsListPlayingAndPausedTweensAndKillWithoutCompletion) {
  Transform& dragon = object("Dragon");
  int completions = 0;
  const auto count_completion = [&completions] { ++completions; };
  virtual_float(0, 1, 1, nullptr).id("Roles").on_complete(count_completion);
  virtual_float(0, 1, 1, nullptr).id("Roles").on_complete(count_completion).pause();
  move_x(ref(dragon), 1, 1).id("Roles").on_complete(count_completion);
  // This id is text equal to the object's name, yet it must stay apart from the id made of the
  // object reference below.
  const Tween other = virtual_float(0, 1, 1, nullptr).id("Dragon").on_complete(count_completion);
  const Tween plain = virtual_float(0, 1, 1, nullptr);
  const Tween integer = virtual_float(0, 1, 1, nullptr).id(42);
  const Tween by_object = virtual_float(0, 1, 1, nullptr).id(ref(dragon));
  const std::vector<Tween> roles = with_id("Roles");
  // The paused tween is listed too. The move on the dragon is found by its id, while looking up
  // the dragon reference as an id later does not return it, since a target is not an id.
  ASSERT_EQ(roles.size(), 3u);
  for (const Tween tween : roles) tween.kill();
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(with_id("Roles").empty());
  EXPECT_TRUE(other.is_active());
  EXPECT_TRUE(plain.is_active());
  EXPECT_EQ(with_id(42), (std::vector<Tween>{integer}));
  EXPECT_EQ(with_id(ref(dragon)), (std::vector<Tween>{by_object}));
  EXPECT_EQ(pause_id("Dragon"), 1);
  EXPECT_EQ(play_id("Dragon"), 1);
  // No frame is stepped in this test, so the count of 1 below shows that completing runs the
  // callback within the call.
  EXPECT_EQ(complete_id("Dragon"), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(kill_id(42), 1);
  EXPECT_FALSE(integer.is_active());
}

TEST_F(ControlTest, ByTargetOperationsTouchOnlyThatTarget) {
  Transform& a = object("A");
  Transform& b = object("B");
  const Tween a1 = move_x(ref(a), 4, 1).ease(Ease::Linear);
  const Tween a2 = scale(ref(a), 2.0f, 1).ease(Ease::Linear);
  const Tween b1 = move_x(ref(b), 4, 1).ease(Ease::Linear);
  EXPECT_EQ(pause_target(ref(a)), 2);
  step();
  EXPECT_FLOAT_EQ(a.position().x, 0.0f);
  EXPECT_FLOAT_EQ(b.position().x, 1.0f);
  EXPECT_EQ(play_target(ref(a)), 2);
  // Completion writes the end values at once, without a step in between, and covers both the move
  // and the scale on this target.
  EXPECT_EQ(complete_target(ref(a)), 2);
  EXPECT_FLOAT_EQ(a.position().x, 4.0f);
  EXPECT_FLOAT_EQ(a.local_scale().x, 2.0f);
  EXPECT_FALSE(a1.is_active());
  EXPECT_FALSE(a2.is_active());
  EXPECT_EQ(kill_target(ref(b)), 1);
  EXPECT_FALSE(b1.is_active());
  // A second kill finds nothing left on the target and returns 0.
  EXPECT_EQ(kill_target(ref(b)), 0);
}

TEST_F(ControlTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  LogCapture capture;
  Transform& t = object("Thrower");
  // Finishes in the first frame and throws in the middle of the pass, ahead of the tween created
  // after it, which must still get its write in that same frame.
  move_x(ref(t), 1, 0.25f).on_complete([] { throw std::runtime_error("boom"); });
  Transform& u = object("Other");
  const Tween other = move_x(ref(u), 4, 1).ease(Ease::Linear);
  step();
  EXPECT_TRUE(capture.contains(LogLevel::Error, "boom"));
  // The log entry has to name the tween's kind and target besides the exception text, so that the
  // failing callback can be traced.
  EXPECT_TRUE(capture.contains(LogLevel::Error, "move x on 'Thrower'"));
  EXPECT_FLOAT_EQ(u.position().x, 1.0f);
  step();
  EXPECT_FLOAT_EQ(u.position().x, 2.0f);
  EXPECT_TRUE(other.is_active());
}

}  // namespace
}  // namespace engine::tw::testing
