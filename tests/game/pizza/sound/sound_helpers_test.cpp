/*
 * Checks the small audio and motion helpers of the pizza game: the clip key behind each sound, the
 * helper that plays an effect without overlap, the glide on activation and the killing of tweens.
 * Time passes only through Step(), in frames of 0.1 s, so the frame counts below are chosen
 * against the lengths of clips and tweens.
 */
#include <map>
#include <set>
#include <string>

#include "engine/core/errors.hpp"
#include "engine/core/scene_object.hpp"
#include "game/pizza/kit/custom_utils.hpp"
#include "game/pizza/kit/move_when_enabled.hpp"
#include "game/pizza/pizza_fixture.hpp"
#include "game/pizza/sound/audio_helper.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace pizza_testing {
namespace {

using AudioHelper::Sound;

TEST_F(PizzaTest, EveryEffectHasItsClipKey) {
  const std::map<Sound, std::string> clips{
      {Sound::GravyBoating, "butter"},      {Sound::Dough, "dough"},
      {Sound::IngredientSet, "dots"},       {Sound::IngredientPour, "dots"},
      {Sound::KnifeCut, "cut_tomatoes"},    {Sound::SlicePizzaLine, "cut_tomatoes"},
      {Sound::SlicePizzaLineIncorrect, "cut_tomatoes"}, {Sound::Grater, "grater"},
      {Sound::Ding, "31"},                  {Sound::ConveyorWork, "ConveyorWork"}};
  // Several sounds share a clip, for instance both slice sounds and the knife cut, so the map runs
  // from sound to clip and cannot be turned round.
  for (const auto& [sound, clip] : clips) EXPECT_EQ(AudioHelper::GetClip(sound), clip) << engine::enum_name(sound);
  for (const Sound outside : {Sound::None, static_cast<Sound>(12), static_cast<Sound>(-1)}) {
    try {
      AudioHelper::GetClip(outside);
      // Reached only when GetClip returns normally, which makes a missing exception a failure that
      // names the value.
      ADD_FAILURE() << static_cast<int>(outside);
    } catch (const engine::ArgumentOutOfRangeError& error) {
      EXPECT_EQ(error.param_name(), "source");
    }
  }
}

TEST_F(PizzaTest, BackgroundMusicDrawsAmongTheThreeTracksAtEveryRead) {
  std::set<std::string> drawn;
  // With an even draw, the chance that a given track is missing after 200 reads is (2/3)^200,
  // about 1e-35. Comparing whole sets also rejects an unexpected fourth track.
  for (int i = 0; i < 200; ++i) drawn.insert(AudioHelper::GetClip(Sound::BackgroundMusic));
  EXPECT_EQ(drawn, (std::set<std::string>{"Loop 4 song", "Loop 15 song", "Loop 1 song"}));
}

class SoundHelpersTest : public KitchenAudioTest {
 protected:
  SoundHelpersTest() { AddClip("dough", 0.5); }
  PlaySoundHelper& Helper(Sound sound) {
    engine::SceneObject& object = engine_.create_object("Tool");
    // The sound is set while the object is inactive, so the helper already has it when it is
    // switched on.
    object.set_active(false);
    auto& helper = object.add_component<PlaySoundHelper>();
    helper.sound = sound;
    object.set_active(true);
    return helper;
  }
  bool DoughPlays() { return KWO::AudioController::IsSoundPlaying("dough", KWO::StreamGroup::FX); }
};

TEST_F(SoundHelpersTest, AnEffectNeverOverlapsItself) {
  PlaySoundHelper& helper = Helper(Sound::Dough);
  helper.PlaySound();  // before its first update the time left is 0: ignored
  EXPECT_FALSE(DoughPlays());
  Step();
  helper.PlaySound();
  EXPECT_TRUE(DoughPlays());
  Step();
  helper.PlaySound();  // the next frame of the gesture: still playing, ignored
  // A count of 1 shows that the repeated PlaySound() added no second voice. Stopping the clip here
  // goes past the helper, whose own time left keeps running.
  EXPECT_EQ(KWO::AudioController::StopSound("dough", KWO::StreamGroup::FX), 1);
  // Together with the frame before, 10 frames or 1.0 s have passed since the first play, more than
  // the 0.8 s to wait out.
  Step(9);  // the time left of the first play (the shipped 0.8 s tone) has run out
  helper.PlaySound();
  EXPECT_TRUE(DoughPlays());
  helper.Stop();
  EXPECT_FALSE(DoughPlays());
}

TEST_F(SoundHelpersTest, AHelperLeftAtNoneNeverPlays) {
  PlaySoundHelper& helper = Helper(Sound::None);
  Step(3);
  // GetClip throws for None, so a helper that looked its clip up here would fail the test.
  helper.PlaySound();
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

TEST_F(PizzaTest, MoveWhenEnabledGlidesToItsPointEachTimeItIsSwitchedOn) {
  engine::SceneObject& target = engine_.create_object("Target");
  target.transform().set_position({4, 2, 0});
  engine::SceneObject& plate = engine_.create_object("Plate");
  plate.set_active(false);
  auto& move = plate.add_component<MoveWhenEnabled>().Init(target.transform().ref_as<engine::Transform>(), 1.0F);
  int moved = 0;
  move.OnMoved += [&] { ++moved; };
  plate.set_active(true);
  // One starting frame and four of 0.1 s: 0.4 of the way from 0 to 4 is 1.6.
  Step(5);
  EXPECT_NEAR(plate.transform().position().x, 1.6F, 1e-4F);  // linear: 0.4 s of 1 s after the starting frame
  EXPECT_EQ(moved, 0);
  // Eleven frames in total, the starting one and ten for the full second; OnMoved must have fired
  // by then, and once only.
  Step(6);
  EXPECT_FLOAT_EQ(plate.transform().position().x, 4.0F);
  EXPECT_EQ(moved, 1);

  plate.set_active(false);
  plate.transform().set_position({0, 0, 0});
  // The target moves while the plate is off and Init is not called again, so arriving at -2 shows
  // that the target's position is read anew on activation.
  target.transform().set_position({-2, 0, 0});
  plate.set_active(true);
  Step(11);
  EXPECT_FLOAT_EQ(plate.transform().position().x, -2.0F);
  EXPECT_EQ(moved, 2);
}

TEST_F(PizzaTest, KillTweenIgnoresNoneAndFinishedTweens) {
  CustomUtils::KillTween({});
  int completed = 0;
  auto tween = engine::tw::delayed_call(0.1F, [&] { ++completed; });
  Step(2);
  // The call has already run at 0.1 s; asking for completion again must not run it twice.
  CustomUtils::KillTween(tween, true);
  EXPECT_EQ(completed, 1);
  auto pending = engine::tw::delayed_call(5.0F, [&] { ++completed; });
  // Completion runs the callback inside KillTween, with no frame stepped and long before the 5 s
  // are over.
  CustomUtils::KillTween(pending, true);
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(pending.is_active());
}

}  // namespace
}  // namespace pizza_testing
