/*
 * Tests skeletons from the JSON data up to the drawn quads: parsing, animation tracks with their
 * callbacks, skins, bone followers, drawing and starting animations from an animator. In most
 * tests add_skeleton() creates an initialised component, the test sets animations on its state,
 * and stepping the engine advances the track times, poses the bones and slots and delivers the
 * callbacks. listen() turns those callbacks into strings in calls, so that order and number can be
 * compared. The expected figures follow from the small skeleton below, whose durations and key
 * times are chosen to be easy to add up.
 */
#include <gtest/gtest.h>

#include <map>
#include <typeindex>

#include "engine/animator/animator.hpp"
#include "engine/animator/state_behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/json_read.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "skeleton/region_geometry.hpp"
#include "skeleton/skeleton_animation.hpp"

namespace engine::skeleton {
namespace {

// Matches the exact dynamic type, so asking for a base type finds nothing. A stored pointer must
// not be null, since it is dereferenced for the type check.
struct SpriteResolver : AssetResolver {
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
  std::shared_ptr<Asset> resolve(std::string_view path, std::type_index type) override {
    const auto found = assets.find(path);
    return found != assets.end() && std::type_index(typeid(*found->second)) == type ? found->second : nullptr;
  }
};

// Bones root → arm → hand; slots body, mouth, hat; skins default, A, B;
// "loop" 1 s (arm rotate, tap at 0.5), "once" 0.4 s (hand translate, end at
// 0.4), "talk" (mouth attachment "open").
constexpr const char* kSkeleton = R"({"name": "finger",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "rotation": 90, "scale_x": 2},
            {"name": "hand", "parent": "arm", "x": 1}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "mouth", "bone": "hand", "attachment": "closed"},
            {"name": "hat", "bone": "arm", "attachment": "hat", "color": [1, 0.5, 1, 1]}],
  "skins": [{"name": "default", "attachments": [
              {"slot": "body", "name": "body", "sprite": "px"},
              {"slot": "mouth", "name": "closed", "sprite": "px"}, {"slot": "mouth", "name": "open", "sprite": "px", "x": 0.5}]},
            {"name": "A", "attachments": [{"slot": "hat", "name": "hat", "sprite": "px", "color": [1, 0, 0, 1]}]},
            {"name": "B", "attachments": [{"slot": "hat", "name": "hat", "sprite": "px", "color": [0, 0, 1, 1]},
                                          {"slot": "body", "name": "body", "sprite": "px", "x": 3}]}],
  "events": [{"name": "tap", "int": 7}, {"name": "end"}],
  "animations": [
    {"name": "loop", "bones": [{"bone": "arm", "rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}],
     "events": [{"time": 0.5, "name": "tap"}]},
    {"name": "once", "duration": 0.4, "bones": [{"bone": "hand", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 2}]}],
     "events": [{"time": 0.4, "name": "end"}, {"time": 0, "name": "tap", "int": 1}]},
    {"name": "talk", "duration": 1, "slots": [{"slot": "mouth", "attachment": [{"time": 0, "name": "open"}]}]},
    {"name": "loop", "duration": 9}]})";

struct SkeletonTest : ::testing::Test {
  LogCapture log;
  Engine engine;
  SpriteResolver resolver;
  std::shared_ptr<SkeletonData> data;
  std::vector<std::string> calls;

  // The sprite is registered before parsing, because parsing resolves "px" through the resolver.
  SkeletonTest() {
    auto texture = Texture::create(100, 50, "px");
    resolver.assets["px"] = Sprite::create(texture, {0, 0, 100, 50});  // 1 × 0.5 units
    data = SkeletonData::parse(kSkeleton, resolver);
    engine.step();  // boot frame, dt 0
  }

  // Initialises at once instead of waiting for the first frame, so that tests can use state() and
  // skeleton() right away.
  SkeletonAnimation& add_skeleton(const std::string& name = "Finger") {
    auto& skeleton = engine.create_object(name).add_component<SkeletonAnimation>();
    skeleton.skeleton_data = data;
    skeleton.initialize();
    return skeleton;
  }
  // Records every callback of the state as "<kind> <animation>[ <event>]".
  void listen(AnimationState& state) {
    state.start += [this](TrackEntry& e) { calls.push_back("start " + std::string(e.animation_name())); };
    state.complete += [this](TrackEntry& e) { calls.push_back("complete " + std::string(e.animation_name())); };
    state.end += [this](TrackEntry& e) { calls.push_back("end " + std::string(e.animation_name())); };
    // The number is the key's own value: "tap" shows 7 in "loop", taken from the event's
    // definition, and 1 in "once", where the key overrides it. "end" defines none and shows 0.
    state.event += [this](TrackEntry& e, const EventKey& k) {
      calls.push_back("event " + std::string(e.animation_name()) + " " + k.data->name + " " + std::to_string(k.int_value));
    };
  }
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

TEST_F(SkeletonTest, DataKeepsFileOrderAndFindsTheFirstOfAName) {
  EXPECT_EQ(data->name(), "finger");
  ASSERT_EQ(data->skins.size(), 3u);
  EXPECT_EQ(data->skins[1]->name(), "A");
  EXPECT_EQ(data->animation_duration("loop"), 1.0f);  // the first "loop"; last key time
  EXPECT_EQ(data->animation_duration("once"), 0.4f);
  // The file lists this key after the one at 0.4, yet its time of 0 is found by name.
  EXPECT_EQ(data->event_time("once", "tap"), 0.0f);
  // An unknown name gives an empty optional, not a duration of 0.
  EXPECT_FALSE(data->animation_duration("none"));
}

TEST_F(SkeletonTest, CompletesTrackTimeAndPoseOverThreeAndAHalfSeconds) {
  struct Row {
    const char* animation;
    bool loop;
    float time_scale;
    double dt;
    int completes;
    float track_time;
    float arm_rotation;
  };
  // At 3.5 s "loop" has completed three times and is half way through the fourth round: 90 + 45 =
  // 135 degrees. At double speed it is at 7 s, seven rounds done and back at 90. "once" does not
  // key the arm, which keeps its setup rotation of 90, and its track time runs on past the 0.4 s
  // while it completes just once.
  const Row rows[] = {
      {"loop", true, 1, 1.0 / 60, 3, 3.5f, 135},  {"loop", true, 2, 1.0 / 60, 7, 7.0f, 90},
      {"loop", true, 1, 1.0 / 3, 3, 11 / 3.0f, 150},  // eleven 1/3 s frames reach 3.67 s
      {"once", false, 1, 1.0 / 60, 1, 3.5f, 90},
      {"once", false, 2, 1.0 / 3, 1, 22 / 3.0f, 90},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.animation << " scale " << row.time_scale << " dt " << row.dt);
    calls.clear();
    SkeletonAnimation& skeleton = add_skeleton();
    skeleton.state()->time_scale = row.time_scale;
    listen(*skeleton.state());
    const auto entry = skeleton.state()->set_animation(0, row.animation, row.loop);
    // The small margin absorbs rounding in the summed t; without it, a sum a hair below 3.5 would
    // add another frame and shift every expected value.
    for (double t = 0; t < 3.5 - 1e-9; t += row.dt) engine.step(row.dt);
    EXPECT_EQ(count(std::string("complete ") + row.animation), row.completes);
    EXPECT_NEAR(entry->track_time(), row.track_time, 1e-3);
    EXPECT_NEAR(skeleton.skeleton()->find_bone("arm")->rotation, row.arm_rotation, 0.2);
    // Removes the skeleton before the next row, or it would go on stepping and add its callbacks
    // to the same list.
    engine.destroy_immediate(skeleton.object());
  }
}

TEST_F(SkeletonTest, QueuedEntriesStartAtTheDurationOrTheDelayWithTheLeftoverApplied) {
  struct Row {
    const char* name;
    bool empty_track;
    float delay;
    int frame_of_start;  // 0.1 s frames
    float loop_time_after_five;
  };
  // A delay of 0 means waiting for the end of the entry before it, so "loop" starts at 0.4 s, in
  // frame 4. With 0.2 it cuts in at frame 2. After five frames, 0.5 s, the track times are 0.5 -
  // 0.4 = 0.1 and 0.5 - 0.2 = 0.3. On an empty track the delay counts from the moment of adding.
  const Row rows[] = {{"after once", false, 0, 4, 0.1f}, {"delay 0.2", false, 0.2f, 2, 0.3f}, {"empty track", true, 0.2f, 2, 0.3f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    calls.clear();
    SkeletonAnimation& skeleton = add_skeleton();
    listen(*skeleton.state());
    if (!row.empty_track) skeleton.state()->set_animation(0, "once", false);
    const auto queued = skeleton.state()->add_animation(0, "loop", true, row.delay);
    int started = 0;
    for (int frame = 1; frame <= 5; ++frame) {
      engine.step(0.1);
      // Keeps the first frame in which the queued entry is current; 0 means that it has not
      // started.
      if (!started && skeleton.state()->current(0) == queued) started = frame;
    }
    EXPECT_EQ(started, row.frame_of_start);
    // The tight tolerance shows that time left over from the starting frame goes to the new entry
    // and is not lost.
    EXPECT_NEAR(queued->track_time(), row.loop_time_after_five, 1e-5);
    engine.destroy_immediate(skeleton.object());
  }
}

TEST_F(SkeletonTest, ReplacementEndsTheOldEntryWithoutCompleteThenStartsTheNew) {
  SkeletonAnimation& skeleton = add_skeleton();
  listen(*skeleton.state());
  skeleton.state()->set_animation(0, "once", false);
  engine.step(0.1);
  skeleton.state()->set_animation(0, "loop", true);
  engine.step(0.1);
  // "once" is replaced after 0.1 of its 0.4 s, so it ends without completing, and its end comes
  // before the start of "loop". The tap at time 0 fires in its first frame.
  const std::vector<std::string> expected = {"start once", "event once tap 1", "end once", "start loop"};
  EXPECT_EQ(calls, expected);
}

TEST_F(SkeletonTest, EventsFireWhenPassedAndASetStartTimeSkipsEarlierOnes) {
  SkeletonAnimation& skeleton = add_skeleton();
  listen(*skeleton.state());
  skeleton.state()->set_animation(0, "once", false);
  for (int i = 0; i < 5; ++i) engine.step(0.1);
  // The event on the last key comes before the completion. The fifth frame runs past the end and
  // must not repeat either.
  EXPECT_EQ(calls, (std::vector<std::string>{"start once", "event once tap 1", "event once end 0", "complete once"}));

  calls.clear();
  // Starting at 0.6 passes over the tap at 0.5. The run then crosses 1.0 once, and the tap of the
  // second round, at 1.5, is not reached.
  skeleton.state()->set_animation(0, "loop", true)->set_track_time(0.6f);
  for (int i = 0; i < 5; ++i) engine.step(0.1);  // 0.6 → 1.1
  EXPECT_EQ(count("event loop tap 7"), 0);
  EXPECT_EQ(count("complete loop"), 1);
}

TEST_F(SkeletonTest, HandlersSetAnimationsReentrantlyAndEachSubscriptionCounts) {
  SkeletonAnimation& skeleton = add_skeleton();
  AnimationState& state = *skeleton.state();
  listen(state);
  auto entry = state.set_animation(0, "once", false);
  // Replaces the animation from inside the completion callback of the entry being replaced, while
  // further handlers of that entry are still waiting to run.
  auto restart = [&](TrackEntry&) { state.set_animation(0, "talk", false); };
  entry->complete += restart;
  // An exception in one handler is logged and must not keep the later ones from running.
  entry->complete += [&](TrackEntry&) { throw std::runtime_error("boom"); };
  entry->complete += [&](TrackEntry&) { calls.push_back("after throw"); };
  // Four frames reach 0.4 s, the duration of "once", so its completion is delivered in the last of
  // them.
  for (int i = 0; i < 4; ++i) engine.step(0.1);
  EXPECT_EQ(count("start talk"), 1);  // delivered in the same drain
  EXPECT_EQ(count("after throw"), 1);
  EXPECT_TRUE(log.contains(LogLevel::Exception, "boom"));
  EXPECT_EQ(skeleton.skeleton()->find_slot("mouth")->attachment_name, "closed");  // its pose next update
  engine.step(0.1);
  EXPECT_EQ(skeleton.skeleton()->find_slot("mouth")->attachment_name, "open");

  int heard = 0;
  auto handler = [&](TrackEntry&) { ++heard; };
  // The same handler added twice is two subscriptions, so one start is heard twice.
  state.start += handler;
  state.start += handler;
  state.set_animation(0, "loop", true);
  engine.step(0.1);
  EXPECT_EQ(heard, 2);
}

TEST_F(SkeletonTest, HigherTracksOverwriteAndEmptiedTracksReturnToSetup) {
  SkeletonAnimation& skeleton = add_skeleton();
  Skeleton& pose = *skeleton.skeleton();
  // Neither animation keys the hat's colour. It must survive both the posing and the emptied
  // track, which resets only what that track had changed.
  pose.find_slot("hat")->color = Color::green();  // set by code, keyed by nothing
  skeleton.state()->set_animation(0, "loop", true);
  skeleton.state()->set_animation(1, "talk", true);
  engine.step(0.25);
  EXPECT_EQ(pose.find_slot("mouth")->attachment_name, "open");
  // Rotation keys add to the setup rotation: a quarter of the way to 90 is 22.5, on top of 90.
  EXPECT_NEAR(pose.find_bone("arm")->rotation, 90 + 22.5, 1e-4);
  skeleton.state()->set_empty_animation(1);
  engine.step(0.25);
  // The mouth goes back to its setup attachment, since no other track keys it.
  EXPECT_EQ(pose.find_slot("mouth")->attachment_name, "closed");
  EXPECT_EQ(pose.find_slot("hat")->color, Color::green());
}

TEST_F(SkeletonTest, SkinsCombineResolveAndRestoreTheSetupPose) {
  Skeleton pose(data);
  const Skin combined = [&] {
    // Later skins overwrite earlier ones, so the order matters: A and B both have a hat, and B's
    // blue one is kept. B also brings a body at x 3, which comes before the default skin's.
    Skin skin("character-base");
    skin.add_skin(*data->find_skin("A"));
    skin.add_skin(*data->find_skin("B"));
    return skin;
  }();
  EXPECT_FALSE(pose.find_slot("hat")->attachment);  // only in A and B
  // The combined skin is passed by pointer and belongs to the test, not to the skeleton data.
  pose.set_skin(&combined);
  EXPECT_EQ(pose.find_slot("hat")->attachment->color, Color::blue());  // B wins
  EXPECT_EQ(pose.find_slot("body")->attachment->x, 3);
  pose.set_skin("A");
  EXPECT_EQ(pose.find_slot("hat")->attachment->color, Color::red());
  // Skin A has no body, so the lookup falls back to the default skin, where x is 0. The 3 from the
  // combined skin must not linger.
  EXPECT_EQ(pose.find_slot("body")->attachment->x, 0);  // from the default skin
  // Combining skins leaves the shared data with its own three.
  EXPECT_EQ(data->skins.size(), 3u);

  pose.set_attachment("mouth", "open");
  pose.find_bone("arm")->rotation = 10;
  pose.find_slot("body")->color = Color::black();
  // Has to undo all three changes above: the attachment, the bone's rotation and the slot's
  // colour. The body has no colour in the data, so its setup colour is white.
  pose.set_to_setup_pose();
  EXPECT_EQ(pose.find_slot("mouth")->attachment_name, "closed");
  EXPECT_EQ(pose.find_bone("arm")->rotation, 90);
  EXPECT_EQ(pose.find_slot("body")->color, Color::white());

  // Unknown names are warned about, not thrown, and the mouth keeps the attachment it had.
  pose.set_skin("Z");
  pose.set_attachment("mouth", "wide");
  EXPECT_TRUE(log.contains(LogLevel::Warning, "Skeleton 'finger': skin 'Z' not found"));
  EXPECT_TRUE(log.contains(LogLevel::Warning, "attachment 'wide' not found"));
  EXPECT_EQ(pose.find_slot("mouth")->attachment_name, "closed");
}

TEST_F(SkeletonTest, BoneWorldPositionsAndFollowersUnderARotatedScaledParent) {
  SkeletonAnimation& skeleton = add_skeleton();
  skeleton.transform().set_position({10, 0, 0});
  // arm at (1, 0) rotated 90 with scale x 2: hand's local (1, 0) → 2 units up.
  const Bone& hand = *skeleton.skeleton()->find_bone("hand");
  // Read before any engine step, so initialising alone must already compute the bones' world
  // positions.
  EXPECT_NEAR(hand.world_x, 1, 1e-5);
  EXPECT_NEAR(hand.world_y, 2, 1e-5);

  SceneObject& holder = engine.create_object("Holder");
  holder.transform().set_position({0, 0, 5});
  auto& follower = holder.add_component<BoneFollower>();
  follower.skeleton = skeleton.ref_as<SkeletonAnimation>();
  follower.bone_name = "hand";
  engine.step(0.1);
  // The skeleton stands at x 10 and the hand at (1, 2) within it, which gives (11, 2). The
  // follower writes x and y and leaves the holder's own z of 5 alone.
  EXPECT_NEAR(holder.transform().position().x, 11, 1e-4);
  EXPECT_NEAR(holder.transform().position().y, 2, 1e-4);
  EXPECT_EQ(holder.transform().position().z, 5);

  follower.bone_name = "thumb";
  engine.step(0.1);
  engine.step(0.1);
  // Two frames with an unknown bone give one warning, so it is not repeated in every frame.
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

TEST_F(SkeletonTest, MissingAnimationsLogTheExactErrorAndLeaveTheTrack) {
  SkeletonAnimation& skeleton = add_skeleton();
  const auto entry = skeleton.state()->set_animation(0, "loop", true);
  // A failed call returns no entry and leaves the running one in place.
  EXPECT_FALSE(skeleton.state()->set_animation(0, "jump", true));
  EXPECT_TRUE(log.contains(LogLevel::Error, "Skeleton 'finger': animation 'jump' not found"));
  EXPECT_EQ(skeleton.state()->current(0), entry);
  // Initialising again must not reset the state: the same entry is still current.
  skeleton.initialize();
  EXPECT_EQ(skeleton.state()->current(0), entry);
}

TEST_F(SkeletonTest, QuadsFollowTheBoneAndTheMirroredObjectAndDrawAmongSprites) {
  SkeletonAnimation& skeleton = add_skeleton();
  // Scaling x by -1 mirrors the object, so the world x values of the quad change sign.
  skeleton.transform().set_local_scale({-1, 1, 1});
  skeleton.skeleton()->color = {1, 1, 1, 0.5f};
  const Skeleton& pose = *skeleton.skeleton();
  const auto quad = region_quad(pose, pose.slots()[1], skeleton.transform().local_to_world_matrix());
  // mouth on hand at (1, 2), the hand rotated 90 and scaled 2 along its x: 2 × 0.5 wide, 0.5 tall, turned.
  const Vector3 expected[] = {{-1.25f, 1, 0}, {-1.25f, 3, 0}, {-0.75f, 3, 0}, {-0.75f, 1, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(quad[i].position.x, expected[i].x, 1e-5) << i;
    EXPECT_NEAR(quad[i].position.y, expected[i].y, 1e-5) << i;
  }
  // The skeleton's alpha of 0.5 becomes 127.5 of 255, rounded up to 128.
  EXPECT_EQ(quad[0].color, (Color32{255, 255, 255, 128}));

  auto backend = std::make_shared<render::NullBackend>(render::NullBackend::Options{true, false});
  render::RenderSystem system(engine, backend);
  SceneObject& camera = engine.create_object("Camera");
  camera.transform().set_position({0, 0, -10});
  camera.add_component<Camera>().main = true;
  auto& front = engine.create_object("Front").add_component<SpriteRenderer>();
  front.sprite = std::dynamic_pointer_cast<Sprite>(resolver.assets["px"]);
  // Sorting order 1 puts the sprite after the skeleton, so the two must come out of the shared
  // sorting in this sequence.
  front.sorting_order = 1;
  engine.step(0.1);
  const auto& draws = backend->log().draws;
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].path, "Finger");
  EXPECT_EQ(draws[0].kind, "skeleton");
  EXPECT_EQ(draws[0].vertex_count, 8);  // body and mouth; the hat has no attachment in the default skin
  EXPECT_EQ(draws[1].path, "Front");
}

// The message gives the list, the item's position in it and the offending name. The position
// counts from 0, so the second "a" is bones[1].
TEST(SkeletonData, JsonErrorsNameTheItem) {
  SpriteResolver resolver;
  struct Row {
    const char* json;
    const char* error;
  };
  const Row rows[] = {
      {R"({"bones": [{"name": "a", "parent": "b"}]})", "bones[0]: unknown bone 'b'"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "slots[0]: unknown bone 'x'"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1]: duplicate bone 'a'"},
  };
  for (const Row& row : rows) {
    try {
      SkeletonData::parse(row.json, resolver);
      // Reached when parsing accepts the faulty data; without it such a row would pass unnoticed.
      ADD_FAILURE() << row.error;
    } catch (const json_read::ReadError& error) {
      EXPECT_STREQ(error.what(), row.error);
    }
  }
}

}  // namespace
}  // namespace engine::skeleton

namespace engine::skeleton {
namespace {

// Entering its state starts the named animation on the object's skeleton.
struct StartSkeletonAnimation : StateBehaviour {
  // The animation name is filled in by the registered factory. Entering the state dereferences the
  // SkeletonAnimation on the animator's object without a check, so that object must have an
  // initialised one.
  std::string animation;
  void on_state_enter(Animator& animator, const AnimatorStateInfo&, int) override {
    animator.object().get_component<SkeletonAnimation>()->state()->set_animation(0, animation, true);
  }
};

TEST_F(SkeletonTest, AStateBehaviourStartsASkeletonAnimationInTheSameFrame) {
  // Registered before the controller is parsed, because its JSON refers to the behaviour by this
  // type name. The registry is a shared instance, so the entry is not tied to this fixture.
  StateBehaviourRegistry::instance().add("StartSkeletonAnimation", [](BehaviourFields fields) {
    auto behaviour = std::make_unique<StartSkeletonAnimation>();
    // Takes the first field whatever its key, and throws if it does not hold a string.
    behaviour->animation = std::get<std::string>(fields.front().second);
    return behaviour;
  });
  SkeletonAnimation& skeleton = add_skeleton();
  auto& animator = skeleton.object().add_component<Animator>();
  animator.controller = AnimatorController::parse(
      R"({"layers": [{"states": [{"name": "idle"},
          {"name": "talk", "behaviours": [{"type": "StartSkeletonAnimation", "fields": {"animation": "talk"}}]}]}]})",
      resolver, "Test");
  engine.step(0.1);
  // The idle state has no behaviour, so the track is still empty after the first frame and the
  // talk animation can only come from the state entered next.
  EXPECT_FALSE(skeleton.state()->current(0));
  animator.play("talk");
  engine.step(0.1);  // animators run before skeletons: posed this frame
  ASSERT_TRUE(skeleton.state()->current(0));
  EXPECT_EQ(skeleton.skeleton()->find_slot("mouth")->attachment_name, "open");
}

}  // namespace
}  // namespace engine::skeleton
