/*
 * Checks timers that call a component's methods by name, through the scaled clock of the engine.
 * Timed writes the current frame number and method name to a list, and the table test compares
 * that list with frame numbers worked out from the delays. TimerRig steps once before a test sets
 * its timers, so that delays count from time 0 with frame 1 already over. The methods must be in
 * the MethodRegistry before a timer names them, which the rig does in its constructor.
 */
#include <gtest/gtest.h>
#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"
#include "engine/log/log_capture.hpp"

namespace engine::testing {
namespace {

// Records "<frame> <method>" for each timer call.
struct Timed : Script {
  // Shared, so a test can read it after the component is gone.
  std::shared_ptr<std::vector<std::string>> fired = std::make_shared<std::vector<std::string>>();
  // The frame number is read when the timer fires, so the list shows when a call came and not when
  // it was asked for.
  void note(const char* method) {
    fired->push_back(fmt::format("{} {}", object().engine().time().frame_count(), method));
  }
};

// The registry is shared by the whole process and refuses a second entry for the same method and
// argument kind, so the static initialiser makes repeated calls harmless.
void register_timed() {
  static const bool registered = [] {
    auto& methods = MethodRegistry::instance();
    const TypeInfo& type = type_info_of<Timed>();
    methods.add(type, "Tick", MethodArgKind::None, [](Component& c, const MethodArg&) { static_cast<Timed&>(c).note("Tick"); });
    methods.add(type, "Tock", MethodArgKind::None, [](Component& c, const MethodArg&) { static_cast<Timed&>(c).note("Tock"); });
    methods.add(type, "Boom", MethodArgKind::None, [](Component& c, const MethodArg&) {
      // Recorded before the throw, so a call that fails still shows up in the list.
      static_cast<Timed&>(c).note("Boom");
      throw InvalidOperationError("boom");
    });
    return true;
  }();
  (void)registered;
}

// Frame k (from 1) starts at time 0.125 * (k - 1); timers are set after frame 1.
struct TimerRig {
  // 0.125 is a power of two, so the sums of frame times are exact and a timer's due frame does not
  // hang on rounding.
  TimerRig() {
    register_timed();
    timed = &engine.create_object("Timed").add_component<Timed>();
    engine.step(0.125);
  }
  // The default eight frames are frames 2 to 9, with times 0.125 to 1.0.
  void run(int frames = 8) { engine.step_frames(frames, 0.125); }
  Engine engine;
  Timed* timed;
};

TEST(NamedTimersTest, InvokeAndRepeatFireAtStepSixOfTheFramesWhoseScaledTimeIsDue) {
  struct Row {
    const char* name;
    std::function<void(TimerRig&)> act;
    std::vector<std::string> fired;
  };
  using Fired = std::vector<std::string>;
  // A timer fires in the first frame after it was set whose time has reached its due time. First
  // delay 0.125 with rate 0.25 is due at 0.125, 0.375, 0.625 and 0.875, in frames 2, 4, 6 and 8. A
  // repeat counts from the due time, not from the frame that ran it: delay 0 with rate 0.5 fires
  // in frame 2, but is next due at 0.5, in frame 5.
  const Row rows[] = {
      {"once after 0.25 s", [](TimerRig& r) { r.timed->invoke("Tick", 0.25f); }, Fired{"3 Tick"}},
      {"once at once", [](TimerRig& r) { r.timed->invoke("Tick", 0); }, Fired{"2 Tick"}},
      {"repeating", [](TimerRig& r) { r.timed->invoke_repeating("Tick", 0.125f, 0.25f); },
       Fired{"2 Tick", "4 Tick", "6 Tick", "8 Tick"}},
      {"repeating with no first delay", [](TimerRig& r) { r.timed->invoke_repeating("Tick", 0, 0.5f); },
       Fired{"2 Tick", "5 Tick", "9 Tick"}},
      {"at time scale 0",
       [](TimerRig& r) {
         // Scaled time stands still, so neither timer comes due however many frames run.
         r.engine.time().set_time_scale(0);
         r.timed->invoke("Tick", 0.25f);
         r.timed->invoke_repeating("Tock", 0.125f, 0.125f);
       },
       Fired{}},
      {"at time scale 0.5", [](TimerRig& r) {
         // Each frame now adds 0.0625, so 0.25 is reached four frames after frame 1, in frame 5.
         r.engine.time().set_time_scale(0.5f);
         r.timed->invoke("Tick", 0.25f);
       }, Fired{"5 Tick"}},
      {"cancelled by name",
       [](TimerRig& r) {
         r.timed->invoke("Tick", 0.25f);
         r.timed->invoke_repeating("Tock", 0.25f, 0.5f);
         r.timed->cancel_invoke("Tick");
       },
       Fired{"3 Tock", "7 Tock"}},
      {"all cancelled",
       [](TimerRig& r) {
         r.timed->invoke("Tick", 0.25f);
         r.timed->invoke_repeating("Tock", 0.25f, 0.5f);
         r.timed->cancel_invoke();
       },
       Fired{}},
      {"while disabled",
       [](TimerRig& r) {
         r.timed->invoke_repeating("Tick", 0.25f, 0.5f);
         // Disabling the component does not hold its timers back: they still fire at 0.25 and
         // 0.75, as in the inactive row below.
         r.timed->set_enabled(false);
       },
       Fired{"3 Tick", "7 Tick"}},
      {"while inactive",
       [](TimerRig& r) {
         r.timed->invoke_repeating("Tick", 0.25f, 0.5f);
         r.timed->object().set_active(false);
       },
       Fired{"3 Tick", "7 Tick"}},
      {"a throwing method keeps repeating", [](TimerRig& r) { r.timed->invoke_repeating("Boom", 0.25f, 0.5f); },
       Fired{"3 Boom", "7 Boom"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LogCapture capture;
    // A fresh rig for each row restarts the frame count and the clock, which the expected frame
    // numbers rely on.
    TimerRig rig;
    row.act(rig);
    rig.run();
    EXPECT_EQ(*rig.timed->fired, row.fired);
  }
}

TEST(NamedTimersTest, IsInvokingFollowsPendingTimersAndCancels) {
  TimerRig rig;
  Timed& timed = *rig.timed;
  EXPECT_FALSE(timed.is_invoking());
  timed.invoke("Tick", 0.125f);
  timed.invoke_repeating("Tock", 0.5f, 1);
  EXPECT_TRUE(timed.is_invoking("Tick"));
  EXPECT_TRUE(timed.is_invoking("Tock"));
  EXPECT_FALSE(timed.is_invoking("Boom"));
  rig.run(1);
  EXPECT_FALSE(timed.is_invoking("Tick"));  // fired once, gone
  EXPECT_TRUE(timed.is_invoking());
  // Reaches frame 6 at time 0.625. Tock fired at 0.5 in frame 5 and is next due at 1.5, so it is
  // still pending when cancelled.
  rig.run(4);
  EXPECT_TRUE(timed.is_invoking("Tock"));  // repeating stays
  timed.cancel_invoke("Tock");
  EXPECT_FALSE(timed.is_invoking());
  EXPECT_EQ(*timed.fired, (std::vector<std::string>{"2 Tick", "5 Tock"}));
}

TEST(NamedTimersTest, TimersDieWithTheirComponent) {
  LogCapture capture;
  TimerRig rig;
  auto& other = rig.engine.create_object("Other").add_component<Timed>();
  rig.timed->invoke_repeating("Tick", 0.125f, 0.125f);
  other.invoke_repeating("Tick", 0.125f, 0.125f);
  // Copies the shared pointer, because rig.timed dangles once the destroy pass has run.
  const auto fired = rig.timed->fired;
  rig.run(2);
  rig.engine.destroy(rig.timed->object());
  rig.run(1);  // still due in this frame: the destroy pass comes after step 6
  rig.run(3);
  EXPECT_EQ(*fired, (std::vector<std::string>{"2 Tick", "3 Tick", "4 Tick"}));
  // The untouched component fires in each of frames 2 to 7, which shows that only the destroyed
  // one lost its timer.
  EXPECT_EQ(other.fired->size(), 6u);
  EXPECT_EQ(capture.count(LogLevel::Error) + capture.count(LogLevel::Exception), 0u);
}

TEST(NamedTimersTest, FloatDelaysFallDueInTheFrameThatReachesThem) {
  Engine engine;
  register_timed();
  auto& timed = engine.create_object("Timed").add_component<Timed>();
  engine.step(0.1);
  // 0.1f is slightly more than the double 0.1, so a plain comparison of the widened delay with a
  // double clock would put the call one frame late. Tock is due at about 0.3 and 0.5, in frames 4
  // and 6.
  timed.invoke("Tick", 0.1f);
  timed.invoke_repeating("Tock", 0.3f, 0.2f);
  engine.step_frames(6, 0.1);
  EXPECT_EQ(*timed.fired, (std::vector<std::string>{"2 Tick", "4 Tock", "6 Tock"}));
}

TEST(NamedTimersTest, UnknownMethodsAreLoggedAndNonPositiveRatesThrow) {
  LogCapture capture;
  TimerRig rig;
  rig.timed->invoke("Nope", 0);
  rig.run(1);
  EXPECT_TRUE(capture.contains(LogLevel::Error, "Nope"));
  EXPECT_EQ(capture.count(LogLevel::Error), 1u);
  // A rate of zero or less is refused before a timer is stored, so is_invoking() is still false at
  // the end.
  EXPECT_THROW(rig.timed->invoke_repeating("Tick", 0, 0), ArgumentError);
  EXPECT_THROW(rig.timed->invoke_repeating("Tick", 1, -1), ArgumentError);
  EXPECT_FALSE(rig.timed->is_invoking());
}

}  // namespace
}  // namespace engine::testing
