#include <gtest/gtest.h>

#include "classic_fixture.hpp"
#include "engine/animator/animator.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace classic_testing {
namespace {

class EventReceiverTest : public ClassicTest {
 protected:
  EventSoundController& Receiver(const char* name) {
    auto& object = engine_.create_object(name);
    return object.add_component<EventSoundController>();
  }
  // Whether `event` starts `sound` in the effects group (the group is cleared first).
  bool Sounds(EventSoundController& receiver, void (EventSoundController::*event)(), const char* sound) {
    KWO::AudioController::Release(KWO::StreamGroup::FX);
    (receiver.*event)();
    return KWO::AudioController::IsSoundPlaying(sound, KWO::StreamGroup::FX);
  }
};

TEST_F(EventReceiverTest, EffectEventsPlayTheirSounds) {
  auto& receiver = Receiver("Ingredient");
  const std::pair<void (EventSoundController::*)(), const char*> rows[] = {
      {&EventSoundController::egg01, "egg_01"},         {&EventSoundController::egg02, "egg_02"},
      {&EventSoundController::salt, "salt"},            {&EventSoundController::shugar, "shugar"},
      {&EventSoundController::whitepowder, "whitepowder"}, {&EventSoundController::oil, "oil"},
      {&EventSoundController::milk, "milk"},            {&EventSoundController::cocoa, "cocoa"},
      {&EventSoundController::lime, "lime"},            {&EventSoundController::soda, "soda"},
      {&EventSoundController::form, "form"},            {&EventSoundController::owen, "owen"},
      {&EventSoundController::dough, "dough"},          {&EventSoundController::boilin_oil_loop, "boilin_oil_loop"},
  };
  for (const auto& [event, sound] : rows) EXPECT_TRUE(Sounds(receiver, event, sound)) << sound;
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// "mixer" sounds once per receiver; another receiver sounds it again.
TEST_F(EventReceiverTest, TheMixerSoundsOncePerReceiver) {
  auto& first = Receiver("Whisk");
  EXPECT_TRUE(Sounds(first, &EventSoundController::mixer, "mixer"));
  EXPECT_FALSE(Sounds(first, &EventSoundController::mixer, "mixer"));
  auto& second = Receiver("Spoon");
  EXPECT_TRUE(Sounds(second, &EventSoundController::mixer, "mixer"));
}

// Each add-more prompt is said once per level; a level that starts again
// (a receiver waking sets the flags) says it again.
TEST_F(EventReceiverTest, AddMorePromptsAreSaidOncePerLevel) {
  for (const auto prompt : {&EventSoundController::andFurtherwhitepowder, &EventSoundController::andFurtherShugar}) {
    auto& receiver = Receiver("Scoop");
    EXPECT_TRUE(Sounds(receiver, prompt, "qz-5"));
    EXPECT_FALSE(Sounds(receiver, prompt, "qz-5"));
    auto& next_level = Receiver("Scoop again");
    EXPECT_TRUE(Sounds(next_level, prompt, "qz-5"));
  }
}

// The mascot is told to talk for the prompt and goes back to idle after it;
// a mascot gone by then changes nothing.
TEST_F(EventReceiverTest, ThePromptTalksOnTheMascotForTheLinesLength) {
  Load("Blin");
  auto* mascot = engine_.find_with_tag("vimmsa")->get_component<engine::Animator>();
  Step(400);  // the greeting and its idle animations are over
  auto& receiver = Receiver("Scoop");
  EventSoundController::Statics().IsAddFurther = true;
  receiver.andFurtherwhitepowder();
  Step(2);
  EXPECT_TRUE(mascot->current_state_info(0).is_name("idle_talk"));
  ASSERT_TRUE(engine_.step_until([&] { return mascot->current_state_info(0).is_name("idle"); }, 400));
  receiver.andFurtherShugar();
  engine_.destroy(mascot->object());
  Step(400);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace classic_testing
