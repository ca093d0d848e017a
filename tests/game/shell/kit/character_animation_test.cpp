/*
 * Covers the components and helpers that drive skeleton characters: skin combination, attachment
 * choice, animator states, timing lookups and the idle chooser. Most tests run on small skeleton
 * data built in memory, whose positions and times differ so that a result shows where it came
 * from. Character builds the skeleton at once, so it exists before the object's other components
 * start. The idle chooser needs no skeleton and is checked through its timers and the log.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/animator/animator.hpp"
#include "game/shell/audio/audio_handler_extensions.hpp"
#include "game/shell/kit/character_animation.hpp"
#include "game/shell/kit/quandel_utils.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_data.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

namespace sk = engine::skeleton;

// The events are expected in time order, as the callers below list them.
sk::Animation AnimationOf(std::string name, float duration, std::vector<sk::EventKey> events = {}) {
  sk::Animation animation;
  animation.name = std::move(name);
  animation.duration = duration;
  animation.events = std::move(events);
  return animation;
}

// The key keeps only a raw pointer, so the event data must outlive the animation that holds the
// key.
sk::EventKey Key(float time, const sk::EventData* data) {
  sk::EventKey key;
  key.time = time;
  key.data = data;
  return key;
}

// One bone, a "hat" slot; skins default, A (hat at x 1) and B (hat at x 2);
// "wave" (2 s, event "clap" at 0.5), "jump" (4 s, "clap" at 1, "land" at 3).
std::shared_ptr<sk::SkeletonData> CharacterData() {
  auto data = std::make_shared<sk::SkeletonData>();
  data->bones.push_back({.name = "root"});
  data->slots.push_back({.name = "hat", .bone = 0, .attachment = "hat"});
  // The offsets identify the source: a hat at x 2 can only come from skin B, and a cap is always
  // 10 further along than the hat of its skin.
  for (const auto& [name, x] : std::vector<std::pair<std::string, float>>{{"default", 0}, {"A", 1}, {"B", 2}}) {
    auto skin = std::make_unique<sk::Skin>(name);
    sk::RegionAttachment hat;
    hat.name = "hat";
    hat.x = x;
    skin->set_attachment(0, hat);
    sk::RegionAttachment cap;
    cap.name = "cap";
    cap.x = 10 + x;
    skin->set_attachment(0, cap);
    data->skins.push_back(std::move(skin));
  }
  auto clap = std::make_unique<sk::EventData>();
  clap->name = "clap";
  auto land = std::make_unique<sk::EventData>();
  land->name = "land";
  // Keys take their pointers before the events are moved into the data below. After the move
  // clap.get() would be null, while the pointers already taken stay valid because the event
  // objects themselves do not move.
  data->animations.push_back(AnimationOf("wave", 2, {Key(0.5F, clap.get())}));
  data->animations.push_back(
      AnimationOf("jump", 4, {Key(1, clap.get()), Key(3, land.get())}));
  data->events.push_back(std::move(clap));
  data->events.push_back(std::move(land));
  return data;
}

class CharacterAnimationTest : public ShellTest {
 protected:
  sk::SkeletonAnimation& Character(engine::SceneObject& object) {
    auto& skeleton = object.add_component<sk::SkeletonAnimation>();
    skeleton.skeleton_data = CharacterData();
    // An inactive object has not started, so the skeleton is initialised by hand for the tests
    // that read it straight away.
    skeleton.initialize();
    return skeleton;
  }
};

TEST_F(CharacterAnimationTest, CombinedSkinsAddTheListInOrderLaterSkinsWinning) {
  struct Case {
    std::vector<std::string> skins;
    float hat_x;
  };
  // Both skins fill the same slot under the same name, so the later one replaces the earlier: {A,
  // B} leaves the hat at 2 and {B, A} leaves it at 1.
  for (const auto& c : std::vector<Case>{{{"A", "B"}, 2}, {{"B", "A"}, 1}}) {
    engine::SceneObject& object = Inactive("Character");
    sk::SkeletonAnimation& skeleton = Character(object);
    auto& skins = object.add_component<Zemblo::SetCurrentSkins>();
    // With this flag the component runs its setup on starting, and the test never calls Setup
    // itself.
    skins.isStartSetup = true;
    skins.listSkins = c.skins;
    object.set_active(true);
    Step();
    ASSERT_NE(skeleton.skeleton()->skin(), nullptr);
    // The combination is a new skin with its own name, so neither A nor B becomes the current
    // skin.
    EXPECT_EQ(skeleton.skeleton()->skin()->name(), "character-base");
    ASSERT_NE(skeleton.skeleton()->slots()[0].attachment, nullptr);
    EXPECT_FLOAT_EQ(skeleton.skeleton()->slots()[0].attachment->x, c.hat_x);
  }
}

// The object has no skeleton component. Setup reports this by throwing and does not return
// quietly.
TEST_F(CharacterAnimationTest, SetupWithoutASkeletonFails) {
  auto& skins = engine_.create_object("Nobody").add_component<Zemblo::SetCurrentSkins>();
  EXPECT_THROW(skins.Setup(), engine::NullReferenceError);
}

TEST_F(CharacterAnimationTest, TheAttachmentHandlerShowsTheChosenEntryAndRefusesOthers) {
  // The list has two entries, so 1 is the last valid index. Both 2 and -1 are out of range: they
  // leave the original hat in place and log one error.
  for (const auto& [index, shown] : std::vector<std::pair<int, std::string>>{{1, "cap"}, {2, "hat"}, {-1, "hat"}}) {
    engine::SceneObject& object = Inactive("Character");
    sk::SkeletonAnimation& skeleton = Character(object);
    auto& handler = object.add_component<SkeletonAttachmentHandler>();
    handler.SlotName = "hat";
    handler.AttachmentName = {"hat", "cap"};
    handler.Index = index;
    // Errors are counted per case, so those of the previous case must go first.
    log_.clear();
    object.set_active(true);
    Step();
    EXPECT_EQ(skeleton.skeleton()->slots()[0].attachment_name, shown) << index;
    EXPECT_EQ(log_.count(engine::LogLevel::Error), shown == "cap" ? 0U : 1U) << index;
  }
}

TEST_F(CharacterAnimationTest, EnteringAStatePlaysTheNamedAnimationOnTrackZero) {
  engine::SceneObject& object = engine_.create_object("Character");
  sk::SkeletonAnimation& skeleton = Character(object);
  auto& animator = object.add_component<engine::Animator>();
  // Create fills the behaviour's fields by name, so these strings have to match the names it
  // knows.
  const std::vector<std::pair<std::string, engine::MethodArg>> fields = {
      {"AnimationName", std::string("jump")}, {"isLoopAnimation", true}, {"AnimationSpeed", 2.0F}};
  auto behaviour = SkeletonStateHandler::Create(fields);
  auto& handler = static_cast<SkeletonStateHandler&>(*behaviour);
  EXPECT_FLOAT_EQ(handler.AnimationSpeed, 2);
  // Entered by a direct call, so the animator needs no controller or real transition.
  handler.on_state_enter(animator, {}, 0);
  const auto entry = skeleton.state()->current(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->animation_name(), "jump");
  EXPECT_TRUE(entry->loop());
}

TEST_F(CharacterAnimationTest, TimingFunctionsFindDurationsAndFirstEvents) {
  engine::SceneObject& object = engine_.create_object("Character");
  sk::SkeletonAnimation& skeleton = Character(object);
  // The data has no name, so the error text checked below falls back on the name of the current
  // skin.
  skeleton.skeleton()->set_skin("A");
  const sk::Skeleton& body = *skeleton.skeleton();
  EXPECT_FLOAT_EQ(Quandel::Utils::GetAnimationDuration(body, "jump"), 4);
  // Both animations contain "clap", at 0.5 in "wave" and at 1 in "jump". The search goes in
  // animation order and stops at the first hit.
  EXPECT_FLOAT_EQ(Quandel::Utils::GetAnimationEventTime(body, "clap"), 0.5F) << "the first animation's";
  EXPECT_FLOAT_EQ(Quandel::Utils::GetAnimationEventTime(body, "land"), 3);
  EXPECT_FLOAT_EQ(Quandel::Utils::GetAnimationEventTime(body, "sneeze"), 0);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "The skeleton A does not have the required event: sneeze"))
      << "named by its skin when the data has no name";
  // An unknown animation also gives 0 and logs an error, the second one after the missing event. A
  // returned 0 alone does not tell a caller that the lookup failed.
  EXPECT_FLOAT_EQ(Quandel::Utils::GetAnimationDuration(body, "fly"), 0);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 2U);

  sk::AnimationState& state = *skeleton.state();
  // The last argument is a percentage of the duration, held between 0 and 100: 150 gives the full
  // 2 s of "wave", -10 gives 0, and 25 gives a quarter of the 4 s of "jump".
  EXPECT_FLOAT_EQ(Quandel::Utils::SetAnimationWithDuration(state, 0, "wave", false, 150)->track_time(), 2);
  EXPECT_FLOAT_EQ(Quandel::Utils::SetAnimationWithDuration(state, 0, "wave", false, -10)->track_time(), 0);
  EXPECT_FLOAT_EQ(Quandel::Utils::SetAnimationWithDuration(state, 0, "jump", false, 25)->track_time(), 1);
}

TEST_F(CharacterAnimationTest, TheIdleChooserTriggersAtOnceThenEverySevenSeconds) {
  engine::SceneObject& object = Inactive("Vimsa");
  auto& vimsa = object.add_component<VimsaAnimatorController>();
  object.set_active(true);
  Step();
  EXPECT_EQ(VimsaAnimatorController::Instance().get(), &vimsa);
  EXPECT_FLOAT_EQ(vimsa.timetalk, 7) << "the first frame already triggers";
  EXPECT_NEAR(vimsa.timeranimation, 0.1, 1e-5) << "the second check adds a frame's time";
  // The timer stands at 0.1 after the first frame, and 69 more frames bring it to 7.0. The idle
  // starts only in the frame after that, which resets the timer and adds 0.1 again.
  Step(69);
  EXPECT_NEAR(vimsa.timeranimation, 7.0, 1e-4);
  Step();
  EXPECT_NEAR(vimsa.timeranimation, 0.1, 1e-4) << "the next idle after 7 s plus a frame";

  // An explicit call restarts the wait with its own length: the timer returns to 0 and the next
  // idle is due after 3 s.
  vimsa.AnimatorVimmsa(3, true);
  EXPECT_FLOAT_EQ(vimsa.timetalk, 3);
  EXPECT_FLOAT_EQ(vimsa.timeranimation, 0);
  EXPECT_TRUE(log_.contains("talk"));
  // Only the mute state changes between the two identical calls, so the missing log entry must be
  // due to it.
  AudioHandlerExtensions::Container(StreamGroup::FX).Mute(true, false);
  log_.clear();
  vimsa.AnimatorVimmsa(3, true);
  EXPECT_FALSE(log_.contains("talk")) << "no talking while FX is muted";
}

}  // namespace
}  // namespace KWO::testing
