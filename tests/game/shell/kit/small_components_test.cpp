/*
 * Exercises small game components one at a time, on an engine that each test advances frame by
 * frame through the shell fixture. A test builds scene objects, sets the component's fields and
 * triggers it by activation, an event, a direct call or a method name looked up in MethodRegistry.
 * It then reads the result from transforms, active flags, logged messages or the audio controller.
 * Objects made with Inactive get their fields before set_active(true), because several components
 * act at activation. One step is a tenth of a second, so ten steps make the one-second waits used
 * below.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/errors.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/animation_event_handler.hpp"
#include "game/shell/kit/background_sound_controller.hpp"
#include "game/shell/kit/scale_and_repeat.hpp"
#include "game/shell/kit/scene_objects_kit.hpp"
#include "game/shell/kit/set_objects_in_circle.hpp"
#include "game/shell/kit/tap_manager_base.hpp"
#include "game/shell/kit/text_language_local.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "service/core/settings/language.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

using engine::Vector3;

class SmallComponentsTest : public ShellTest {};

// Item i sits at angle start + i * step, measured clockwise from straight up, so its offset is
// (sin, cos) times the radius. Unsegmented, the four items share the full turn at 360 / 4 = 90
// degrees. Segmented, the step is _angleSegment: item 1 at 30 degrees lands on (0.5, 0.866).
TEST_F(SmallComponentsTest, SetPlacesStartsStraightAboveAndGoesClockwise) {
  struct Case {
    bool start_angle;
    bool segmented;
    std::vector<Vector3> places;
  };
  const std::vector<Case> cases = {
      {false, false, {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}}},
      {true, false, {{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}}},  // start at 90
      {false, true, {{0, 1, 0}, {0.5F, 0.8660254F, 0}, {0.8660254F, 0.5F, 0}, {1, 0, 0}}},  // 30 apart
  };
  engine::SceneObject& centre = engine_.create_object("Centre");
  auto& circle = engine_.create_object("Circle").add_component<SetObjectsInCircle>();
  circle._tCenter = centre.transform().ref_as<engine::Transform>();
  circle._radius = 1;
  // Both angles stay set through all the cases, so the first case also shows that 90 is ignored
  // while _isStartAngle is off.
  circle._angleStart = 90;
  circle._angleSegment = 30;
  for (int i = 0; i < 4; ++i) {
    circle._listTransforms.push_back(engine_.create_object("Item").transform().ref_as<engine::Transform>());
  }
  // One circle serves all the cases: a new SetPlaces call has to overwrite the positions left by
  // the one before.
  for (const auto& c : cases) {
    circle._isStartAngle = c.start_angle;
    circle._isSegmented = c.segmented;
    // The method is called by its registered name, so this also fails if the name is not
    // registered for the component.
    ASSERT_TRUE(engine::MethodRegistry::instance().invoke(circle, "SetPlaces"));
    for (std::size_t i = 0; i < 4; ++i) {
      const Vector3 at = circle._listTransforms[i]->position();
      EXPECT_NEAR(at.x, c.places[i].x, 1e-5) << i;
      EXPECT_NEAR(at.y, c.places[i].y, 1e-5) << i;
    }
  }
}

// German and Romanian stand for languages without captions of their own. The two fallbacks differ:
// the pause and lose captions come back empty, while the exit question comes back in English.
TEST_F(SmallComponentsTest, CaptionsFollowTheCurrentLanguageWithAFallBack) {
  using Assets::All_Scripts::Text_Language_local;
  using Language = Languages::Language;
  struct Case {
    Language language;
    std::string pause;
    std::string lose;
    std::string exit;
  };
  const std::vector<Case> cases = {
      {Language::English, "Pause", "You lose!", "Do you want to quit ?"},
      {Language::Russian, "Пауза", "Вы проиграли!", "Вы хотите выйти ?"},
      {Language::Polish, "Pauza", "Tracisz!", "Chcesz wyjść ?"},
      {Language::German, "", "", "Do you want to quit ?"},
      {Language::Romanian, "", "", "Do you want to quit ?"},
  };
  for (const auto& c : cases) {
    // The language is made available before it is selected. The assertion after the selection
    // stops the test if it did not take effect, since the captions would then be checked against
    // the wrong row.
    Languages::SetAvailableLanguages({c.language});
    Languages::SetLanguage(c.language);
    ASSERT_EQ(Languages::GetLanguage(), c.language);
    const auto& captions = Text_Language_local::Inst();
    EXPECT_EQ(captions.Get_Text_StatGame(true), c.pause);
    EXPECT_EQ(captions.Get_Text_StatGame(false), c.lose);
    EXPECT_EQ(captions.Get_Text_Exit_Game(), c.exit);
  }
}

// The second is counted from the first frame, not from activation. Ten steps therefore still leave
// the canvas hidden, and the two after them carry the wait past its end.
TEST_F(SmallComponentsTest, SkipButtonsWaitScaledSecondsFromTheFirstFrame) {
  engine::SceneObject& canvas = engine_.create_object("SkipCanvas");
  // The holder is inactive while its fields are set, so the code that hides the canvas on
  // activation already has skipCanvas to work on.
  engine::SceneObject& holder = Inactive("Skip");
  auto& skip = holder.add_component<ActivatorSkipButtons>();
  skip.skipCanvas = canvas.ref();
  skip.waitingTime = 1;
  holder.set_active(true);
  EXPECT_FALSE(canvas.active_self()) << "hidden at creation";
  Step(10);
  EXPECT_FALSE(canvas.active_self());
  Step(2);
  EXPECT_TRUE(canvas.active_self());
}

TEST_F(SmallComponentsTest, TheDeactivatorShowsItsListAtCreationAndSwitchesItByBinding) {
  engine::SceneObject& listed = engine_.create_object("Listed");
  // The listed object starts switched off, so finding it active later proves that activating the
  // holder switched it on.
  listed.set_active(false);
  engine::SceneObject& holder = Inactive("Deactivator");
  auto& deactivator = holder.add_component<SceneGameobjectsDeactivator>();
  deactivator._listGO = {listed.ref()};
  holder.set_active(true);
  EXPECT_TRUE(listed.active_self());
  // Compares addresses: the static instance must be this very component, not just some
  // deactivator.
  EXPECT_EQ(SceneGameobjectsDeactivator::Instance().get(), &deactivator);
  // The argument is passed through the registry along with the name, the way a binding would call
  // it.
  engine::MethodRegistry::instance().invoke(deactivator, "SetActiveAll", false);
  EXPECT_FALSE(listed.active_self());
}

// Three taps are raised but one is recorded. The tap on nothing must be filtered out before the
// event, because the listener reads the name of the object it is given, and the last tap arrives
// after the component is disabled.
TEST_F(SmallComponentsTest, TapsRaiseTheirPickedObjectOnlyWhileEnabled) {
  auto& taps = engine_.create_object("Taps").add_component<TouchSystem::TapManagerBase>();
  std::vector<std::string> tapped;
  auto record = [&tapped](engine::Ref<engine::SceneObject> object) { tapped.push_back(object->name()); };
  TouchSystem::TapManagerBase::OnObjectSimpleTap() += record;
  engine::SceneObject& pot = engine_.create_object("Pot");
  auto tap = [this](engine::SceneObject* picked) {
    engine::gestures::Tap event;
    // With a null pointer the event keeps its default, empty pick, which stands for a tap that hit
    // no object.
    if (picked != nullptr) event.picked = picked->ref();
    engine::gestures::recognizer().tapped.raise(event);
  };
  tap(&pot);
  tap(nullptr);
  taps.set_enabled(false);
  tap(&pot);
  EXPECT_EQ(tapped, (std::vector<std::string>{"Pot"}));
}

// Destruction is deferred: the reference still tests true right after the collision callback and
// turns false once the frame has been stepped. Code running later in the same frame can still
// reach the object.
TEST_F(SmallComponentsTest, CollisionsDestroyTheOtherObjectAtTheEndOfTheFrame) {
  auto& destroyer = engine_.create_object("Destroyer").add_component<CollisionObjectDestroyer>();
  engine::SceneObject& other = engine_.create_object("Other");
  engine::Collision2D collision;
  collision.other_object = other.ref();
  // The callback is called directly with a hand-made collision, so no physics bodies are needed.
  destroyer.on_collision_enter_2d(collision);
  const auto watched = other.ref();
  EXPECT_TRUE(watched);
  Step();
  EXPECT_FALSE(watched);
}

// Visibility is judged against the main camera, placed ten units back on z and looking at the
// origin area. The bubble at (1, 1) is in its view, the one at x = 100 is far outside.
TEST_F(SmallComponentsTest, AnInvisibleBubbleIsDestroyedAndAVisibleOneStays) {
  engine::SceneObject& camera = engine_.create_object("Camera");
  camera.transform().set_position({0, 0, -10});
  camera.add_component<engine::Camera>().main = true;
  const auto sprite = engine::Sprite::create(engine::Texture::create(10, 10), {0, 0, 10, 10});
  auto bubble = [&](const std::string& name, Vector3 at) {
    engine::SceneObject& object = engine_.create_object(name);
    object.transform().set_position(at);
    object.add_component<engine::SpriteRenderer>().sprite = sprite;
    object.add_component<IsVisibleBubble>();
    // Returns a reference rather than the object itself, because the reference can still be tested
    // after the object is destroyed.
    return object.ref();
  };
  const auto near = bubble("Near", {1, 1, 0});
  const auto far = bubble("Far", {100, 0, 0});
  Step(2);
  EXPECT_TRUE(near);
  EXPECT_FALSE(far);
}

TEST_F(SmallComponentsTest, AnimationEventsRaiseTheAuthoredEventAndPlayTheSound) {
  auto& relay = engine_.create_object("Relay").add_component<AnimationEventHandler>();
  int raised = 0;
  relay.animationEvent.add_listener([&raised] { ++raised; });
  relay.sound = engine::AudioClipRef(engine::make_silence("spoon", 1, 48000, 1));
  // InvokeEvent and PlaySound are reached by name, as an animation event would reach them, and are
  // independent: the listener count must end at 1 although both ran.
  ASSERT_TRUE(engine::MethodRegistry::instance().invoke(relay, "InvokeEvent"));
  ASSERT_TRUE(engine::MethodRegistry::instance().invoke(relay, "PlaySound"));
  Step();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(AudioController::IsSoundPlaying("spoon", StreamGroup::FX));
}

// With a rate of 1 s the shakes start ten frames apart. The first begins by frame 2, so the second
// begins by frame 12 and a third could not fall within the 15 frames watched.
TEST_F(SmallComponentsTest, ScaleAndRepeatShakesAtOnceAndThenEveryRate) {
  engine::SceneObject& holder = Inactive("Shaker");
  auto& shaker = holder.add_component<ScaleAndRepeat>();
  shaker._repeatRate = 1;
  shaker._duration = 0.3F;
  holder.set_active(true);
  std::vector<int> shake_starts;  // frames at which the scale leaves 1
  // Remembers whether the previous frame was already off scale, so that a shake of 0.3 s spread
  // over several frames counts as one start.
  bool shaking = false;
  for (int frame = 1; frame <= 15; ++frame) {
    Step();
    const bool moved = holder.transform().local_scale() != Vector3(1, 1, 1);
    if (moved && !shaking) shake_starts.push_back(frame);
    shaking = moved;
  }
  EXPECT_TRUE(shaker.is_invoking("Scaling"));
  ASSERT_EQ(shake_starts.size(), 2U);
  EXPECT_LE(shake_starts[0], 2) << "the first shake starts at once";
  EXPECT_EQ(shake_starts[1] - shake_starts[0], 10) << "the next a second later";

  engine::SceneObject& broken = Inactive("Broken");
  // A repeat rate of zero is refused: the error does not leave Step but is found in the log as an
  // exception.
  broken.add_component<ScaleAndRepeat>()._repeatRate = 0;
  broken.set_active(true);
  Step();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "ArgumentError"));
}

// Each pick writes the message "19" to the log, so counting those messages counts the picks. After
// 1 + 598 steps, 59.9 s have passed and the count is still 1; three more steps reach 60.2 s and
// the second pick.
TEST_F(SmallComponentsTest, TheMusicRotationPlaysARandomLoopAndPicksAgainAfterAMinuteOfRealTime) {
  for (int number : BackgroundSoundController::ActiveMusic) {
    const std::string name = "Loop " + std::to_string(number) + " song";
    if (number != 14) LocalizationManager::AddSound(engine::make_silence(name, 90, 8000, 1), false);
  }
  // With the time scale at zero a timer on scaled time would never run out, so the second pick
  // proves that the wait uses real time.
  engine_.time().set_time_scale(0);
  BackgroundSoundController::BackgroundMusic();
  const auto& statics = BackgroundSoundController::Statics();
  // NumberMusic is an index into ActiveMusic, not the loop's number, so it is translated before
  // the clip name is built. The at call throws if the index is out of range.
  const int first = BackgroundSoundController::ActiveMusic.at(static_cast<std::size_t>(statics.NumberMusic));
  const std::string first_name = "Loop " + std::to_string(first) + " song";
  Step();
  EXPECT_TRUE(AudioController::IsSoundPlaying(first_name, StreamGroup::FX));
  // The clip known by that name: the test's, or a shipped placeholder loop found first.
  EXPECT_FLOAT_EQ(statics.LenghtMusic, static_cast<float>(LocalizationManager::GetSound(first_name)->length()));
  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::MUSIC), 0.2F);
  auto picks = [this] {
    const auto records = log_.records();
    return std::count_if(records.begin(), records.end(), [](const auto& record) { return record.message == "19"; });
  };
  EXPECT_EQ(picks(), 1);
  Step(598);
  EXPECT_EQ(picks(), 1);
  Step(3);
  EXPECT_EQ(picks(), 2) << "the next pick after 60 s, whatever the clip's length";
}

}  // namespace
}  // namespace KWO::testing
