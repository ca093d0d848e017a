/*
 * Checks how tweens end when something they depend on goes away, and how a routine waiting for a
 * tween notices. Each test lets a tween run for a frame or two, destroys an object or kills the
 * tween, then steps on and looks at the fixture's log. The log is cleared around the destruction,
 * so whatever is found in it later was called by something that should have been silent, or by the
 * one survivor expected.
 */
#include "engine/core/script.hpp"
#include "platform/tween/tween_fixture.hpp"

namespace engine::tw::testing {
namespace {

// Needs no behaviour of its own; it gives the waiting routine a script to run on.
struct Host : Script {};

using LifetimeTest = TweenTest;

TEST_F(LifetimeTest, ATweenDiesSilentlyWithItsTargetOrOwner) {
  struct Case {
    const char* name;
    bool paused;
    float delay;
    bool destroy_owner;  // the link owner instead of the target
  };
  const Case cases[] = {
      {"target, running", false, 0, false},
      {"target, paused", true, 0, false},
      {"target, during the delay", false, 1, false},
      {"owner, running", false, 0, true},
      {"owner, paused", true, 0, true},
      {"owner, during the delay", false, 1, true},
  };
  for (const Case& c : cases) {
    log.clear();
    Transform& t = object(c.name);
    SceneObject& owner = engine.create_object("Owner");
    Tween tween = move_x(ref(t), 4, 2).ease(Ease::Linear).delay(c.delay).link(owner.ref());
    recorded(tween, c.name).on_update(record(c.name, "update"));
    // Has no target, only the link, so it shows that the owner alone can end a tween. Its 3
    // seconds outlast the nine frames (2.25 seconds) of a case, so its call never reaches the log.
    const Tween carrier = delayed_call(3, record(c.name, "call")).link(owner.ref());
    step();
    if (c.paused) tween.pause();
    // Drops the entries from the first frame; from here any entry means a callback ran after the
    // destruction.
    log.clear();
    const float x = t.position().x;
    if (c.destroy_owner) {
      engine.destroy_immediate(owner);
    } else {
      engine.destroy_immediate(t.object());
    }
    step(8);
    EXPECT_TRUE(log.empty()) << c.name << ": " << (log.empty() ? "" : log.front());
    EXPECT_FALSE(tween.is_active()) << c.name;
    EXPECT_EQ(carrier.is_active(), !c.destroy_owner) << c.name;
    if (c.destroy_owner) {
      EXPECT_FLOAT_EQ(t.position().x, x) << c.name;
    }
    tween.play();  // playing a dead tween is a no-op
    // The carrier survives when only the target was destroyed, and would otherwise call into the
    // log during the next case.
    kill_all();
  }
}

// A child whose target goes is skipped from then on; its sequence plays on.
TEST_F(LifetimeTest, ASequenceChildWhoseTargetIsDestroyedStopsAndItsSequencePlaysOn) {
  Transform& gone = object("Gone");
  Transform& kept = object("Kept");
  Tween going = move_x(ref(gone), 4, 1).ease(Ease::Linear);
  going.on_update(record("gone", "update"));
  Sequence seq = sequence();
  seq.append(going).append(move_x(ref(kept), 4, 1).ease(Ease::Linear));
  seq.on_complete(record("seq", "complete"));
  step(2);
  // Proves the child was really running and reporting before its target went; without this, the
  // silence checked below would mean little.
  ASSERT_FALSE(log.empty());
  engine.destroy_immediate(gone.object());
  log.clear();
  step(24);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log.front().find("seq.complete"), std::string::npos) << log.front();
  EXPECT_FLOAT_EQ(kept.position().x, 4.0f);
}

TEST_F(LifetimeTest, ARoutineWaitingForATweenResumesInTheFrameAfterItEnds) {
  struct Case {
    const char* name;
    std::function<void(Tween, Transform&)> end;  // run after the tween's second frame
    int resumed;                                  // frames after creation
  };
  // A one-second tween ends in frame 4 and its waiter runs in frame 5. The other two end between
  // frames 2 and 3, so the waiter runs in frame 3.
  const Case cases[] = {
      {"completes in its fourth frame", [](Tween, Transform&) {}, 5},
      {"is killed", [](Tween t, Transform&) { t.kill(); }, 3},
      {"dies with its target", [](Tween, Transform& t) { Engine::current().destroy_immediate(t.object()); }, 3},
  };
  for (const Case& c : cases) {
    Transform& t = object(c.name);
    const int start = frame();
    const Tween tween = move_x(ref(t), 4, 1);
    int resumed = -1;
    Host& host = engine.create_object("Host").add_component<Host>();
    // The lambda is called again after each wait, and first keeps its place between calls: the
    // first call returns the wait, the second notes the frame and ends the routine.
    host.start_routine(make_step_routine([tween, &resumed, this, first = true]() mutable -> std::optional<Yield> {
      if (first) {
        first = false;
        return wait_for_completion(tween);
      }
      resumed = frame();
      return std::nullopt;
    }));
    for (int i = 0; i < 8; ++i) {
      // Runs before the third step. If the routine never resumes, resumed stays -1 and the
      // comparison below fails.
      if (frame() - start == 2) c.end(tween, t);
      step();
    }
    EXPECT_EQ(resumed - start, c.resumed) << c.name;
  }
}

}  // namespace
}  // namespace engine::tw::testing
