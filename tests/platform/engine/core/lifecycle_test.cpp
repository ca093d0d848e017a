/*
 * Checks when components are created, enabled, started, updated, disabled and destroyed, and in
 * what order, including when a callback itself changes the tree. Recorder components write each
 * callback into one shared log, and the tests compare that log after every action or frame.
 * Creation and enabling happen at once on an active object, start waits for the next update phase,
 * and a deferred destroy waits for the end of the frame. The last test replaces fixed scenarios
 * with random operations and checks one invariant after each of them.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/recorder.hpp"
#include "engine/log/log_capture.hpp"

namespace engine::testing {
namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  // Entries read as object name, label and callback, such as "A.r.awake", so a label only has to
  // be unique within its object.
  Recorder& add(SceneObject& object, const std::string& label) {
    return object.add_component<Recorder>(&log_, label);
  }
  // Hands over the log and leaves it empty, so each comparison covers only what happened since the
  // last take.
  CallLog take() { return std::exchange(log_, {}); }

  Engine engine_;
  CallLog log_;
};

TEST_F(LifecycleTest, AddToActiveObjectCreatesAndEnablesAtOnceAndStartsInTheNextUpdatePhase) {
  auto& a = engine_.create_object("A");
  add(a, "r");
  EXPECT_EQ(take(), (CallLog{"A.r.awake", "A.r.enable"}));
  engine_.step();
  // Whether a fixed step falls into a frame depends on time, not on the order under test, so such
  // entries are filtered out.
  EXPECT_EQ(without(take(), {"fixed"}), (CallLog{"A.r.start", "A.r.update", "A.r.late"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationThenRunsCreationBeforeEnableInHierarchyOrder) {
  auto& root = engine_.create_object("Root");
  root.set_active(false);
  auto& child = engine_.create_object("Child", &root.transform());
  add(root, "a");
  add(root, "b").set_enabled(false);
  add(child, "c");
  EXPECT_TRUE(take().empty());
  root.set_active(true);
  // The whole subtree is created before the first enable. Root.b is disabled, so it is created but
  // gets no enable.
  EXPECT_EQ(take(), (CallLog{"Root.a.awake", "Root.b.awake", "Child.c.awake", "Root.a.enable", "Child.c.enable"}));
}

TEST_F(LifecycleTest, CreationThatDeactivatesItsOwnObjectSkipsEnables) {
  auto& a = engine_.create_object("A");
  a.set_active(false);
  // The hook can be set after add only because the object is inactive; on an active one, awake
  // would already have run inside add.
  add(a, "first").on_awake = [&] { a.set_active(false); };
  add(a, "second");
  a.set_active(true);
  // Deactivated inside its own creation: the rest of the batch waits for the
  // next activation.
  EXPECT_EQ(take(), (CallLog{"A.first.awake"}));
  a.set_active(true);
  // The first component was created in the earlier attempt, so its hook does not fire again. Only
  // the second is created now, and then both are enabled.
  EXPECT_EQ(take(), (CallLog{"A.second.awake", "A.first.enable", "A.second.enable"}));
}

TEST_F(LifecycleTest, EnableThatDeactivatesItsOwnObjectGetsItsDisableAndLaterSiblingsNothing) {
  auto& a = engine_.create_object("A");
  a.set_active(false);
  add(a, "first").on_enable_action = [&] { a.set_active(false); };
  add(a, "second");
  a.set_active(true);
  // The first component was enabled and so gets its disable. The second was created but never
  // enabled, so it gets neither.
  EXPECT_EQ(take(), (CallLog{"A.first.awake", "A.second.awake", "A.first.enable", "A.first.disable"}));
}

TEST_F(LifecycleTest, StartThatDeactivatesAnotherObjectKeepsItsStartPendingUntilReactivated) {
  auto& a = engine_.create_object("A");
  auto& b = engine_.create_object("B");
  // A starts before B, so B is switched off just ahead of its own start.
  add(a, "r").on_start = [&] { b.set_active(false); };
  add(b, "r");
  take();
  engine_.step();
  EXPECT_EQ(without(take(), {"fixed", "late", "update"}), (CallLog{"A.r.start", "B.r.disable"}));
  // Reactivation enables B again, and the start it missed follows in the next frame.
  b.set_active(true);
  engine_.step();
  EXPECT_EQ(without(take(), {"fixed", "late", "update"}), (CallLog{"B.r.enable", "B.r.start"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  auto& a = engine_.create_object("A");
  auto& host = add(a, "host");
  // Without this flag, every update would add one more component.
  bool added = false;
  host.on_update = [&] {
    if (!added) {
      added = true;
      add(a, "late_comer");
    }
  };
  engine_.step();
  EXPECT_EQ(without(take(), {"fixed", "late"}), (CallLog{"A.host.awake", "A.host.enable", "A.host.start",
                                                         "A.host.update", "A.late_comer.awake",
                                                         "A.late_comer.enable"}));
  engine_.step();
  // All pending starts run before any update, so the newcomer's start comes ahead of the older
  // host's update.
  EXPECT_EQ(without(take(), {"fixed", "late"}), (CallLog{"A.late_comer.start", "A.host.update",
                                                         "A.late_comer.update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeInHierarchyOrder) {
  auto& root = engine_.create_object("Root");
  auto& child = engine_.create_object("Child", &root.transform());
  add(root, "r");
  add(child, "c");
  take();
  root.set_active(false);
  EXPECT_EQ(take(), (CallLog{"Root.r.disable", "Child.c.disable"}));
  EXPECT_FALSE(child.active_in_hierarchy());
  // Only the state inherited from the parent changed; the child's own flag stays set, so it would
  // come back together with Root.
  EXPECT_TRUE(child.active_self());
}

TEST_F(LifecycleTest, DeferredDestroyKeepsTheObjectUntilStepElevenThenDisablesAndDestroysChildrenFirst) {
  auto& root = engine_.create_object("Root");
  auto& child = engine_.create_object("Child", &root.transform());
  add(root, "r");
  add(child, "c");
  auto root_ref = root.ref();
  // This recorder is given no log, so it adds nothing to the expected entries. It serves only to
  // show that handles to components die as well.
  auto child_ref = child.add_component<Recorder>().ref();
  engine_.step();
  take();
  auto& killer = add(engine_.create_object("Killer"), "k");
  bool alive_after_destroy = false;
  killer.on_update = [&] {
    engine_.destroy(root);
    // Read right after the destroy call, when the object must still be reachable through its
    // handle.
    alive_after_destroy = static_cast<bool>(root_ref);
  };
  engine_.step();  // killer starts and destroys in this frame
  EXPECT_TRUE(alive_after_destroy);
  // The whole subtree is disabled before anything in it is destroyed, and children go before their
  // parent in both passes.
  EXPECT_EQ(without(take(), {"fixed", "late", "update", "awake", "enable", "start"}),
            (CallLog{"Child.c.disable", "Root.r.disable", "Child.c.destroy", "Root.r.destroy"}));
  EXPECT_FALSE(root_ref);
  EXPECT_FALSE(child_ref);
  // A dead handle also compares equal to null, not just false.
  EXPECT_TRUE(root_ref == nullptr);
}

TEST_F(LifecycleTest, ImmediateDestroyOfAnotherComponentInsideUpdateStopsItsCallbacksAtOnce) {
  auto& a = engine_.create_object("A");
  auto& first = add(a, "first");
  const auto second = add(a, "second").ref();
  // Through a handle: the component's memory is gone after this frame.
  first.on_update = [&] {
    // In the second frame get() gives null, so the destroy is not repeated.
    if (Component* alive = second.get()) engine_.destroy_immediate(*alive);
  };
  engine_.step();
  // The second component never updates, because it is destroyed while the first one's update is
  // still running.
  EXPECT_EQ(without(take(), {"fixed", "awake", "enable", "start"}),
            (CallLog{"A.first.update", "A.second.disable", "A.second.destroy", "A.first.late"}));
  engine_.step();
  EXPECT_EQ(without(take(), {"fixed"}), (CallLog{"A.first.update", "A.first.late"}));
}

TEST_F(LifecycleTest, ThrowingCreationIsLoggedOnceAndLaterCallbacksStillRun) {
  LogCapture capture;
  auto& a = engine_.create_object("A");
  a.set_active(false);
  add(a, "r").on_awake = [] { throw ArgumentError("bad"); };
  a.set_active(true);
  engine_.step();
  // Counted after a full frame, so a repeated creation attempt would show up as a second record.
  EXPECT_EQ(capture.count(LogLevel::Exception), 1u);
  EXPECT_TRUE(capture.contains(LogLevel::Exception, "ArgumentError: bad"));
  EXPECT_EQ(without(take(), {"fixed"}), (CallLog{"A.r.awake", "A.r.enable", "A.r.start", "A.r.update", "A.r.late"}));
}

TEST_F(LifecycleTest, DestroyedBeforeCreationGetsNoCallbacks) {
  auto& a = engine_.create_object("A");
  a.set_active(false);
  add(a, "r");
  engine_.destroy(a);
  engine_.step();
  // The component was never created, so it is owed neither a disable nor a destroy.
  EXPECT_TRUE(take().empty());
}

// Each destroyed component is heard of once, right after its on_destroy and
// with its handles already dead; a removed watcher and the engine's own
// teardown say nothing.
TEST_F(LifecycleTest, DestructionWatchersHearEachDestroyedComponentOnceAfterItsDestroyCallback) {
  auto& root = engine_.create_object("Root");
  add(engine_.create_object("Child", &root.transform()), "c");
  add(root, "r");
  auto& lone = add(engine_.create_object("Lone"), "l");
  Lifecycle& lifecycle = engine_.lifecycle();
  const auto watch = lifecycle.watch_destruction([this](const Component& c) {
    // Adds " alive" if the component does not yet count as destroyed, so a watcher called too
    // early would break the comparison.
    log_.push_back("heard " + c.object().name() + (c.is_destroyed() ? "" : " alive"));
  });
  engine_.step();
  take();
  engine_.destroy_immediate(lone);
  engine_.destroy(root);
  engine_.step();
  // Child and Root are each heard twice: their transform is reported first, without a logged
  // callback of its own, and then their recorder. Lone is heard once because only its recorder is
  // destroyed, not the object.
  EXPECT_EQ(without(take(), {"fixed", "update", "late"}),
            (CallLog{"Lone.l.disable", "Lone.l.destroy", "heard Lone", "Child.c.disable", "Root.r.disable",
                     "heard Child", "Child.c.destroy", "heard Child", "heard Root", "Root.r.destroy",
                     "heard Root"}));
  lifecycle.unwatch_destruction(watch);
  engine_.destroy_immediate(engine_.create_object("Late"));
  EXPECT_TRUE(take().empty());

  std::vector<std::string> heard_at_teardown;
  {
    Engine other;
    other.create_object("Dropped");
    other.lifecycle().watch_destruction([&](const Component& c) { heard_at_teardown.push_back(c.object().name()); });
  }
  EXPECT_TRUE(heard_at_teardown.empty());
}

TEST_F(LifecycleTest, TransformRefusesRemoval) {
  LogCapture capture;
  auto& a = engine_.create_object("A");
  a.remove_component(a.transform());
  // A full frame passes before the check, so a removal that was merely deferred would be noticed
  // as well.
  engine_.step();
  EXPECT_TRUE(capture.contains(LogLevel::Error, "Transform"));
  EXPECT_EQ(a.get_component<Transform>(), &a.transform());
}

TEST_F(LifecycleTest, ApplicationEventsReachCreatedComponentsOfActiveObjectsEnabledOrNot) {
  auto& a = engine_.create_object("A");
  add(a, "on");
  add(a, "off").set_enabled(false);
  auto& hidden = engine_.create_object("Hidden");
  add(hidden, "h");
  // Switched off after its component was created, so only the inactive object keeps it from
  // hearing the events.
  hidden.set_active(false);
  auto& kept = engine_.create_object("Kept");
  add(kept, "k");
  engine_.dont_destroy_on_load(kept);
  take();
  engine_.set_application_paused(true);
  engine_.set_application_focused(false);
  // A disabled component hears the events too, and the persistent object follows those of the
  // scene.
  EXPECT_EQ(take(), (CallLog{"A.on.pause(true)", "A.off.pause(true)", "Kept.k.pause(true)", "A.on.focus(false)",
                             "A.off.focus(false)", "Kept.k.focus(false)"}));
}

TEST_F(LifecycleTest, QuitRequestRunsQuitCallbacksThenHooksAndEndsTheLoop) {
  auto& a = engine_.create_object("A");
  add(a, "r");
  engine_.add_quit_hook([&] { log_.push_back("hook"); });
  engine_.step();
  take();
  engine_.request_quit();
  // The frame that carries out the quit already returns false, and so does every later call.
  EXPECT_FALSE(engine_.step());
  EXPECT_EQ(without(take(), {"fixed", "update", "late"}), (CallLog{"A.r.quit", "hook"}));
  EXPECT_FALSE(engine_.step());
}

// Random operations on a small tree: enable and disable strictly alternate and
// always match "enabled and active in the hierarchy".
TEST_F(LifecycleTest, RandomOperationsKeepEnableAndDisablePaired) {
  // The balance may only move between 0 and 1. A second enable in a row brings it to 2 and a
  // disable without an enable to -1, and either one sets broken, which is never cleared again.
  struct Pairing : Script {
    int balance = 0;
    bool broken = false;
    void on_enable() override { broken = broken || ++balance != 1; }
    void on_disable() override { broken = broken || --balance != 0; }
  };
  std::vector<Ref<SceneObject>> objects;
  std::vector<Ref<Pairing>> components;
  // A fixed seed repeats the same sequence on every run, so the operation number in a failure
  // message can be reached again.
  std::uint32_t seed = 12345;
  // Gives a number from 0 to n - 1, so n must not be 0. The multiplication wraps around as
  // unsigned arithmetic allows. The low eight bits are shifted out because the low bits of such a
  // generator repeat after short periods.
  auto next = [&](std::uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int i = 0; i < 6; ++i) {
    // A parent is picked among the objects made so far, so the first is a root and the rest hang
    // somewhere below it.
    Transform* parent = objects.empty() ? nullptr : &objects[next(objects.size())]->transform();
    objects.push_back(engine_.create_object("O" + std::to_string(i), parent).ref());
  }
  for (int op = 0; op < 2000; ++op) {
    // Rebuilt for every operation, because destroying one object takes its subtree with it. The
    // loop ends early once nothing is left.
    std::vector<Ref<SceneObject>> alive;
    for (auto& o : objects) if (o) alive.push_back(o);
    if (alive.empty()) break;
    SceneObject& target = *alive[next(alive.size())];
    switch (next(7)) {
      case 0: target.set_active(true); break;
      case 1: target.set_active(false); break;
      case 2: components.push_back(target.add_component<Pairing>().ref_as<Pairing>()); break;
      case 3: target.set_active(!target.active_self()); break;
      case 4: {
        if (components.empty()) break;
        // The list also keeps handles to destroyed components, so the pick may be a dead one and
        // is tested before use.
        auto& c = components[next(components.size())];
        if (c) c->set_enabled(!c->enabled());
        break;
      }
      case 5: {
        SceneObject& other = *alive[next(alive.size())];
        // Skips moves that would hang the target below its own descendant and so close a cycle.
        if (!other.transform().is_child_of(target.transform())) target.transform().set_parent(&other.transform());
        break;
      }
      case 6:
        // Destruction comes up in about one operation out of 70, as the tree has only six objects
        // and none are added later. The other draws of this case run a whole frame.
        if (next(10) == 0) engine_.destroy_immediate(target);
        else engine_.step();
        break;
    }
    // Checked after every single operation, so a failure points to the operation that caused it.
    for (auto& c : components) {
      if (!c) continue;
      ASSERT_FALSE(c->broken) << "at operation " << op;
      const bool should = c->enabled() && c->object().active_in_hierarchy();
      ASSERT_EQ(c->balance == 1, should) << "at operation " << op;
      ASSERT_EQ(c->is_active_and_enabled(), should);
    }
  }
}

}  // namespace
}  // namespace engine::testing
