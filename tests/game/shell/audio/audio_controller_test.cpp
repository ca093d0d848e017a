/*
 * Plays silent clips of known length through the game's audio controller and checks groups,
 * volumes, sequences and the times it reports. Compile-time checks first pin which overload a call
 * picks and what it returns. The fixture then builds a bare engine with empty scenes, no start-up
 * hooks and four sounds added to localization, which is where the names are looked up. Frames are
 * 1/60 s, so clip lengths convert directly to step counts.
 */
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/generated_clips.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "game/shell/audio/audio_common.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/audio/audio_handler_extensions.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "support/temp_folder.hpp"

namespace KWO::testing {
namespace {

// A braced list of names never becomes one name, and one name picks the single form.
static_assert(std::is_same_v<decltype(AudioController::PlaySound("x")), Audio::PlayingSound>);
static_assert(std::is_same_v<decltype(AudioController::PlaySound(std::declval<engine::AudioClipRef>())),
                             Audio::PlayingSound>);
static_assert(std::is_same_v<decltype(AudioController::PlaySound(std::vector<std::string>{"a", "b"})),
                             Audio::PlayingSound>);
// Two literals in braces could initialize a std::string through its iterator-pair constructor,
// reading from one literal towards the other, which is undefined behaviour. The call must
// therefore fail to compile.
template <class Controller>
concept TakesTwoLiteralsAsOneName = requires { Controller::PlaySound({"a", "b"}); };
static_assert(!TakesTwoLiteralsAsOneName<AudioController>);
// Forms that take an audio source return seconds as a float, while the forms above return a sound
// handle.
static_assert(std::is_same_v<decltype(AudioController::PlaySound("x", std::declval<engine::AudioSource&>(),
                                                                 StreamGroup::VOICE)),
                             float>);

// Accepts any scene name and adds nothing to it, so transitions succeed without scene content.
class EmptyScenes final : public engine::SceneContentLoader {
 public:
  bool populate(engine::Engine&, const engine::Scene&, const std::string&) override { return true; }
};

engine::EngineConfig LoaderConfig(const std::string& data_folder) {
  engine::EngineConfig config;
  config.asset_root = std::string(GAME_TEST_DATA_DIR) + "/service/loader";
  config.load_build_list = true;
  config.persistent_data_path = data_folder;
  return config;
}

class GameAudioTest : public ::testing::Test {
 protected:
  // The engine's configuration takes its path from data_, so data_ must stay declared before
  // engine_; it is then also destroyed after it.
  GameAudioTest() : engine_(LoaderConfig(data_.path())) {
    engine_.scenes().set_content_loader(scenes_);
    InstallServiceCore(engine_, no_hooks_);
    engine_.step();
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::English);
    // The tests' step counts and expected times rest on these lengths; changing one means
    // reworking the sums below.
    for (const auto& [name, seconds] : {std::pair{"x", 0.5}, {"a", 0.25}, {"b", 0.5}, {"song", 2.0}}) {
      LocalizationManager::AddSound(engine::make_silence(name, seconds, 48000, 1), false);
    }
  }
  void Step(int frames = 1) { engine_.step_frames(frames, 1.0 / 60.0); }

  test_support::TempFolder data_;
  engine::Engine engine_;
  std::shared_ptr<EmptyScenes> scenes_ = std::make_shared<EmptyScenes>();
  StartupHookTable no_hooks_;
};

TEST_F(GameAudioTest, OneNamePlaysOnceInEffectsAtFullVolume) {
  const auto sound = AudioController::PlaySound("x");
  EXPECT_TRUE(AudioController::IsSoundPlaying("x", StreamGroup::FX));
  EXPECT_FLOAT_EQ(sound.Volume(), 1);
  EXPECT_FALSE(sound.Loop());
  EXPECT_FALSE(sound.IsSequence());
  // The clip lasts 0.5 s, which is 30 frames; one more frame takes it past its end, and the handle
  // loses its stream.
  Step(31);
  EXPECT_FALSE(sound.HasStream());
}

TEST_F(GameAudioTest, AnIntervalIsWaitedBeforeEveryName) {
  // A frame has to pass first so that delta_time holds the length of a stepped frame for the sum
  // below.
  Step();
  const float frame = engine_.time().delta_time();
  const std::vector<std::string> names = {"a", "b"};
  struct IntervalCase {
    float interval;
    float pauses;
  };
  for (const auto& c : {IntervalCase{0.5F, 1.0F}, IntervalCase{0, 0}}) {
    const auto sound = AudioController::PlaySound(names, StreamGroup::VOICE, c.interval);
    EXPECT_TRUE(sound.IsSequence());
    // The clips give 0.25 + 0.5 = 0.75 s and the interval is counted once per name, 2 * 0.5 = 1 s.
    // With two frames of 1/60 s and the fixed 0.1 s this makes about 1.883 s, or 0.883 s without
    // an interval.
    EXPECT_FLOAT_EQ(sound.TimeLeft(), 0.1F + c.pauses + 2 * frame + 0.75F) << c.interval;
    sound.Stop();
  }
  const auto sound = AudioController::PlaySound(names, StreamGroup::VOICE, 0.5F);
  // 29 frames are 0.483 s, just short of the 0.5 s interval; two more make 0.517 s and the first
  // name has begun.
  Step(29);
  EXPECT_FALSE(AudioController::IsSoundPlaying("a", StreamGroup::VOICE));
  Step(2);
  EXPECT_TRUE(AudioController::IsSoundPlaying("a", StreamGroup::VOICE));
  EXPECT_FALSE(AudioController::IsSoundPlaying("b", StreamGroup::VOICE));
  // With true the group also reports a name that is still waiting in a sequence.
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::VOICE).IsSoundPlaying("b", true));
}

TEST_F(GameAudioTest, SourceFormsGiveTheSecondsLeftAndPointOneWhenRefused) {
  auto& speaker = engine_.create_object("Speaker").add_component<engine::AudioSource>();
  int completions = 0;
  // Pitch 2 plays the 0.5 s clip in 0.25 s, so the 20 frames below, 0.333 s, are enough for the
  // completion to arrive exactly once.
  EXPECT_NEAR(AudioController::PlaySound("x", speaker, StreamGroup::VOICE, 1, false, 2, [&] { ++completions; }), 0.25F,
              1e-3);
  EXPECT_FLOAT_EQ(speaker.pitch(), 2);
  Step(20);
  EXPECT_EQ(completions, 1);

  bool obscured = false;
  SceneLoaderBase::SubscribeScreenObscured(WithToken<void()>(this, [&] { obscured = true; }));
  SceneLoaderBase::SwitchToScene("Map", 0.3F);
  // The refusal holds while the screen is obscured, so the loop stops at that moment; the bound
  // keeps a missing event from hanging the test.
  for (int i = 0; i < 100 && !obscured; ++i) Step();
  ASSERT_TRUE(obscured);
  EXPECT_FLOAT_EQ(AudioController::PlaySound("x", speaker, StreamGroup::VOICE), 0.1F);
  EXPECT_FALSE(speaker.is_playing());
}

TEST_F(GameAudioTest, GroupSettingsAndReleases) {
  // Muting effects also mutes voice in the settings, while music keeps a setting of its own.
  AudioController::MuteStreams(StreamGroup::FX, true);
  EXPECT_TRUE(Audio::Common::IsGroupSettingsMuted(StreamGroup::VOICE));
  EXPECT_FALSE(Audio::Common::IsGroupSettingsMuted(StreamGroup::MUSIC));
  EXPECT_TRUE(Audio::Common::IsMusicLikeGroup(StreamGroup::MUSIC));
  EXPECT_TRUE(Audio::Common::IsSoloGroup(StreamGroup::MUSIC));

  AudioController::EnableMusic(false);
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());
  EXPECT_TRUE(Audio::Common::IsGroupSettingsMuted(StreamGroup::MUSIC));
  EXPECT_EQ(engine_.prefs().get_int("kwogroupmutedMUSIC", 0), 1);
  AudioController::EnableMusic(true);
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());

  AudioController::PlaySound("song", StreamGroup::MUSIC, 1, true);
  AudioController::PlaySound("x", StreamGroup::VOICE);
  AudioController::PlaySound("b", StreamGroup::VOICE);
  // Both voice sounds stop together, and the looping song shows that other groups are left alone.
  AudioController::Release(StreamGroup::VOICE);
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::VOICE).IsSoundPlayingAny());
  EXPECT_TRUE(AudioController::IsSoundPlaying("song", StreamGroup::MUSIC));

  AudioController::SetStreamsVolume(0.5F, StreamGroup::FX);
  EXPECT_FLOAT_EQ(Audio::Common::GetGroupVolume(StreamGroup::FX), 0.5F);
  // The form with a flag reaches the music group here and leaves the effects volume at the 0.5 set
  // just before.
  AudioController::SetStreamsVolume(0.25F, true);
  EXPECT_FLOAT_EQ(AudioController::GetStreamVolume(StreamGroup::MUSIC), 0.25F);
  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::FX), 0.5F);
  // Addresses are compared because both routes must lead to the same group object, not to equal
  // copies.
  EXPECT_EQ(&AudioHandlerExtensions::Container(StreamGroup::VOICE),
            &Audio::AudioControllerBase::GetGroup(AudioGroupSettings::VOICE));
}

}  // namespace
}  // namespace KWO::testing
