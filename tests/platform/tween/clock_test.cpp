/*
 * Checks when tweens start, advance and finish against the engine clock, by stepping frames and
 * comparing positions or a log of "frame name.event" entries. The expected numbers rest on a plain
 * step() advancing 0.25 s and on the first step being frame 2. A tween made in a script's update
 * joins that frame's tween pass without being charged its dt, while one made by a callback inside
 * the pass waits for the next frame. Tests that need the update phase queue their action through
 * in_next_update and then call step().
 */
#include "platform/tween/tween_fixture.hpp"

namespace engine::tw::testing {
namespace {

class ClockTest : public TweenTest {
 protected:
  // Runs `action` once, from a script's update in the next frame.
  void in_next_update(std::function<void()> action) {
    hook = &engine.create_object("Hook").add_component<UpdateHook>();
    // The flag lives in the closure, hence the mutable lambda; it is set before the action runs,
    // and later updates of the hook return early.
    hook->action = [action = std::move(action), done = false]() mutable {
      if (done) return;
      done = true;
      action();
    };
  }
  UpdateHook* hook = nullptr;
};

TEST_F(ClockTest, TweenCreatedInAnUpdateAdvancesFromTheNextFrame) {
  double created = -1;
  double completed = -1;
  in_next_update([&] {
    created = engine.time().time_precise();
    virtual_float(0, 1, 1, nullptr).on_complete([&] { completed = engine.time().time_precise(); });
  });
  // Creation falls in the first frame at 0.25 s, then four counted frames of 0.25 s make up the
  // duration, so the fifth of the six frames completes it.
  step(6);
  EXPECT_DOUBLE_EQ(created, 0.25);
  EXPECT_DOUBLE_EQ(completed, 1.25);  // not 1.0: the creating frame's dt does not count
}

TEST_F(ClockTest, ZeroDurationAndZeroDelayCreatedInAnUpdateCompleteInThatFrame) {
  in_next_update([&] {
    virtual_float(0, 1, 0, nullptr).on_complete(record("zero", "complete"));
    delayed_call(0, record("call", "complete"));
  });
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"2 zero.complete", "2 call.complete"}));
}

TEST_F(ClockTest, TweensCreatedInsideThePassStartInTheNextFrame) {
  virtual_float(0, 1, 0.25f, nullptr).on_complete([this] {
    log.push_back(fmt::format("{} first.complete", frame()));
    virtual_float(0, 1, 0, nullptr).on_start(record("zero", "start")).on_complete(record("zero", "complete"));
    virtual_float(0, 1, 1, nullptr).on_start(record("second", "start")).on_complete(record("second", "complete"));
  });
  // The first tween ends in frame 2. Both new ones start in frame 3, whose dt counts for them, so
  // the 1 s tween uses frames 3 to 6.
  step(6);
  EXPECT_EQ(log, (std::vector<std::string>{"2 first.complete", "3 zero.start", "3 zero.complete",
                                           "3 second.start", "6 second.complete"}));
}

TEST_F(ClockTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesRun) {
  Transform& scaled = object("Scaled");
  Transform& unscaled = object("Unscaled");
  move_x(ref(scaled), 1, 1).ease(Ease::Linear);
  move_x(ref(unscaled), 1, 1).ease(Ease::Linear).ignore_time_scale();
  engine.time().set_time_scale(0);
  step(2);
  EXPECT_FLOAT_EQ(scaled.position().x, 0.0f);
  EXPECT_FLOAT_EQ(unscaled.position().x, 0.5f);
  // The count includes the tween that time scale 0 already holds still: frozen is not the same as
  // paused.
  EXPECT_EQ(pause_all(), 2);
  step(2);
  EXPECT_FLOAT_EQ(unscaled.position().x, 0.5f);
  engine.time().set_time_scale(1);
  EXPECT_EQ(play_all(), 2);
  step(2);
  EXPECT_FLOAT_EQ(scaled.position().x, 0.5f);
  EXPECT_FLOAT_EQ(unscaled.position().x, 1.0f);
}

TEST_F(ClockTest, PauseAllHoldsDelayedCalls) {
  const Tween call = delayed_call(0.5f, record("call", "complete"), true);
  pause_all();
  step(4);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(call.is_active());
  play_all();
  // Frames 2 to 5 pass while paused and add nothing; frames 6 and 7 supply the 0.5 s.
  step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"7 call.complete"}));
  EXPECT_FALSE(call.is_active());
}

TEST_F(ClockTest, StartValuesAreCapturedWhenTheTweenStarts) {
  struct Case {
    const char* name;
    float delay;
    float moved_to;  // where the target is put before the first frame of motion
    float after_first_motion_frame;
  };
  const Case cases[] = {
      {"no delay, moved before the first pass", 0, 2, 2 + (10 - 2) * 0.25f},
      {"moved during the delay", 0.5f, 6, 6 + (10 - 6) * 0.25f},
  };
  for (const Case& c : cases) {
    Transform& t = object(c.name);
    move_x(ref(t), 10, 1).delay(c.delay).ease(Ease::Linear);
    // For the delayed case this uses 0.25 s of the 0.5 s delay. After the move, one frame ends the
    // delay and the next is the first with motion, giving 6 + 4 * 0.25 = 7.
    if (c.delay > 0) step(1);
    t.set_position({c.moved_to, 0, 0});
    step(c.delay > 0 ? 2 : 1);
    EXPECT_FLOAT_EQ(t.position().x, c.after_first_motion_frame) << c.name;
    step(4);
  }
}

// Both start from 0 explicitly: a tween that starts after another wrote in
// the same pass would capture that write.
TEST_F(ClockTest, LaterCreatedTweensWriteLastAndNoneKillsAnother) {
  struct Case {
    const char* name;
    bool long_first;
    float while_both_run;
    float after_short_completes;
  };
  const Case cases[] = {
      {"A (1 s) then B (0.5 s)", true, 20 * 0.5f, 10 * 0.75f},
      {"B (0.5 s) then A (1 s)", false, 10 * 0.25f, 10 * 0.75f},
  };
  for (const Case& c : cases) {
    Transform& t = object(c.name);
    log.clear();
    auto long_tween = [&] { move_x(ref(t), 10, 1).from(0.0f).ease(Ease::Linear).on_complete(record("A", "complete")); };
    auto short_tween = [&] { move_x(ref(t), 20, 0.5f).from(0.0f).ease(Ease::Linear).on_complete(record("B", "complete")); };
    if (c.long_first) {
      long_tween();
      short_tween();
    } else {
      short_tween();
      long_tween();
    }
    const int start = frame();
    step();
    // With A first, B writes last and 20 * 0.5 = 10 stays; with B first, A's 10 * 0.25 = 2.5
    // stays. Two frames later B is done and A alone gives 7.5 in both orders.
    EXPECT_FLOAT_EQ(t.position().x, c.while_both_run) << c.name;
    step(2);
    EXPECT_FLOAT_EQ(t.position().x, c.after_short_completes) << c.name;
    step();
    EXPECT_EQ(log, (std::vector<std::string>{fmt::format("{} B.complete", start + 2),
                                             fmt::format("{} A.complete", start + 4)}))
        << c.name;
  }
}

}  // namespace
}  // namespace engine::tw::testing
