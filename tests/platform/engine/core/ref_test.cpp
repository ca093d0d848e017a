/*
 * Checks the handles that refer to scene objects and components without owning them. A handle is
 * empty, alive or dead: an empty one throws NullReferenceError when used and a dead one
 * MissingReferenceError, while both compare equal to null. The tests take handles, destroy the
 * target by a deferred destroy, an immediate one or the end of the engine, and then read the
 * handles again. Plain references to a target must not be used past that point, so checks after it
 * go through handles.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/log/log_capture.hpp"
#include "platform/engine/core/recorder.hpp"

namespace engine::testing {
namespace {

// Every kind of handle into a destroyed tree: alive until the destroy pass,
// dead after it, and dereferencing a dead one names the type.
TEST(RefTest, HandlesIntoADestroyedTreeStayAliveUntilTheDestroyPassThenReadDead) {
  Engine engine;
  auto& root = engine.create_object("Root");
  auto& child = engine.create_object("Child", &root.transform());
  auto& recorder = child.add_component<Recorder>();
  // The lambdas let handles of different types share one table and are evaluated twice, during the
  // frame and after it.
  struct Row {
    const char* name;
    std::function<bool()> alive;
    std::function<bool()> null;
    std::function<void()> use;
    // The name follows the type of the handle and not that of the target: component_ref points at
    // a Recorder but its error says 'Component'.
    const char* type;
  };
  const Ref<SceneObject> root_ref = root.ref();
  const Ref<Component> component_ref = recorder.ref();
  const Ref<Recorder> typed_ref = recorder.ref_as<Recorder>();
  const Ref<Component> child_transform_ref = child.transform().ref();
  const Row rows[] = {
      {"root object", [&] { return bool(root_ref); }, [&] { return root_ref == nullptr; },
       [&] { (void)root_ref->name(); }, "SceneObject"},
      {"child's component", [&] { return bool(component_ref); }, [&] { return component_ref == nullptr; },
       [&] { (void)component_ref->enabled(); }, "Component"},
      {"typed handle", [&] { return bool(typed_ref); }, [&] { return typed_ref == nullptr; },
       [&] { (void)(*typed_ref).enabled(); }, "Recorder"},
      {"child's transform", [&] { return bool(child_transform_ref); },
       [&] { return child_transform_ref == nullptr; }, [&] { (void)child_transform_ref->enabled(); }, "Component"},
  };

  bool alive_in_frame = true;
  auto& killer = engine.create_object("Killer").add_component<Recorder>();
  // Destroys the tree from inside an update, so the rest of that callback runs between the request
  // and the destroy pass.
  killer.on_update = [&] {
    engine.destroy(root);
    for (const Row& row : rows) alive_in_frame = alive_in_frame && row.alive() && !row.null();
    // Also gives find() below a name that was set after the destroy request.
    root_ref->set_name("Renamed");  // usable for the rest of the frame
  };
  engine.step();
  EXPECT_TRUE(alive_in_frame);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(row.alive());
    EXPECT_TRUE(row.null());
    // Written out instead of EXPECT_THROW because the message is checked as well.
    try {
      row.use();
      ADD_FAILURE() << "no exception";
    } catch (const MissingReferenceError& error) {
      EXPECT_NE(std::string(error.what()).find(std::string("'") + row.type + "'"), std::string::npos) << error.what();
    }
  }
  // get() is the way to ask without an exception: it returns null for a dead handle.
  EXPECT_EQ(root_ref.get(), nullptr);
  EXPECT_EQ(typed_ref.get(), nullptr);
  EXPECT_EQ(engine.find("Renamed"), nullptr);
}

TEST(RefTest, ADelayedDestroyKillsHandlesAtStepElevenOfTheFrameThatReachesTheDelay) {
  Engine engine;
  engine.step(0.1);
  const auto object = engine.create_object("Doomed").ref();
  // The first step leaves scaled time at 0, so the delay is reached in frame 3. The handle reads
  // alive after frame 2 and dead after frame 3.
  engine.destroy(*object, 0.2f);
  std::vector<bool> alive;
  for (int frame = 2; frame <= 4; ++frame) {
    engine.step(0.1);
    alive.push_back(static_cast<bool>(object));
  }
  EXPECT_EQ(alive, (std::vector<bool>{true, false, false}));  // scaled time 0.1, 0.2, 0.3
}

TEST(RefTest, EmptyHandlesThrowNullReferenceAndCompareEqualToNull) {
  const Ref<SceneObject> empty;
  const Ref<Recorder> from_null = nullptr;
  EXPECT_FALSE(empty);
  EXPECT_TRUE(empty == nullptr);
  EXPECT_TRUE(from_null.is_empty());
  EXPECT_EQ(empty.get(), nullptr);
  EXPECT_THROW((void)empty->name(), NullReferenceError);
  EXPECT_THROW((void)(*from_null).enabled(), NullReferenceError);
}

TEST(RefTest, DestroyImmediateAndEngineTeardownKillHandlesAtOnce) {
  // Declared outside the block so that they outlive the engine and can be read after its teardown.
  Ref<SceneObject> object_ref;
  Ref<Recorder> component_ref;
  {
    Engine engine;
    auto& object = engine.create_object("A");
    auto& recorder = object.add_component<Recorder>();
    auto& other = object.add_component<Recorder>();
    object_ref = object.ref();
    component_ref = recorder.ref_as<Recorder>();
    // Destroying one component leaves its object and the other component alive.
    engine.destroy_immediate(recorder);
    EXPECT_TRUE(component_ref == nullptr);
    EXPECT_TRUE(object_ref);
    // Pointed at a live component again, so that the check after the block tests the teardown and
    // not the earlier destroy.
    component_ref = other.ref_as<Recorder>();
  }
  EXPECT_TRUE(object_ref == nullptr);
  EXPECT_TRUE(component_ref == nullptr);
  EXPECT_THROW((void)object_ref->name(), MissingReferenceError);
}

TEST(RefTest, EqualityAndHashAreByIdentityAcrossHandleTypes) {
  Engine engine;
  auto& object = engine.create_object("A");
  auto& first = object.add_component<Recorder>();
  auto& second = object.add_component<Recorder>();
  const Ref<Component> first_base = first.ref();
  const Ref<Recorder> first_typed = first.ref_as<Recorder>();
  EXPECT_TRUE(first_base == first_typed);
  EXPECT_TRUE(first_typed == first_base);
  EXPECT_FALSE(first_base == second.ref());
  EXPECT_FALSE(first_base == object.ref());
  // A cast to a type the target does not have gives an empty handle and does not throw.
  EXPECT_TRUE(ref_cast<Transform>(first_base).is_empty());

  // Four handles but three targets: first_typed becomes a Ref<Component> equal to first_base, so
  // it adds nothing.
  std::unordered_set<Ref<Component>> set{first_base, first_typed, second.ref(), object.transform().ref()};
  EXPECT_EQ(set.size(), 3u);
  // Equal handles need equal hashes even when their types differ.
  EXPECT_EQ(std::hash<Ref<Component>>()(first_base), std::hash<Ref<Recorder>>()(first_typed));

  // A dead handle keeps its identity: it is still found, and still unequal to others.
  engine.destroy_immediate(first);
  // Hash and equality must not depend on being alive, or a set would lose an entry when its target
  // dies.
  EXPECT_TRUE(set.contains(first_base));
  EXPECT_FALSE(first_base == second.ref());
  EXPECT_TRUE(first_base == first_typed);
}

TEST(RefTest, UsingADeadHandleInsideACallbackIsLoggedAndTheFrameGoesOn) {
  LogCapture capture;
  Engine engine;
  CallLog log;
  auto& victim = engine.create_object("Victim");
  const Ref<SceneObject> victim_ref = victim.ref();
  engine.destroy_immediate(victim);
  auto& user = engine.create_object("User").add_component<Recorder>(&log, "r");
  const Ref<SceneObject> empty;
  // Throws in both frames, and the start action throws once in the first, which makes the three
  // exceptions counted below. The log shows that update still follows a start that threw.
  user.on_update = [&] { (void)victim_ref->name(); };
  user.on_start = [&] { (void)empty->name(); };
  engine.step_frames(2, 0.1);
  EXPECT_EQ(without(log, {"fixed"}), (CallLog{"User.r.awake", "User.r.enable", "User.r.start", "User.r.update",
                                              "User.r.late", "User.r.update", "User.r.late"}));
  EXPECT_EQ(capture.count(LogLevel::Exception), 3u);
  EXPECT_TRUE(capture.contains(LogLevel::Exception, "NullReferenceError: Object reference not set"));
  EXPECT_TRUE(capture.contains(LogLevel::Exception,
                               "MissingReferenceError: The object of type 'SceneObject' has been destroyed"));
}

}  // namespace
}  // namespace engine::testing
