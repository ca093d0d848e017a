/*
 * Exercises the static audio controller and the request builder: what a start returns, when
 * callbacks run, how groups share or stop sounds, and how master volume and mute settle. Tests
 * start named silent clips, directly or through a request, and their callbacks append words to one
 * shared list. Frames advance only when a test steps the engine, so a check made before the step
 * sees queued callbacks still pending, and one made without a step proves a callback ran at once.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "audio_fixture.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"

namespace KWO::testing {
namespace {

using Audio::AudioControllerBase;
using Audio::AudioHandler;
using Audio::PlayingSound;

class AudioControllerTest : public AudioServiceTest {
 protected:
  // Localization is initialised before the clips are added, because the tests later look them up
  // there by name. At 60 frames a second "song" lasts 120 frames and "hello" 30, which sets the
  // step counts below.
  AudioControllerTest() {
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::English);
    LocalizationManager::AddSound(Clip("song", 2), false);
    LocalizationManager::AddSound(Clip("hello", 0.5), false);
  }
  Action Note(std::string text) {
    return [this, text] { calls_.push_back(text); };
  }
  std::vector<std::string> calls_;
};

TEST_F(AudioControllerTest, RequestWithoutClipsRunsBothCallbacksNextFrame) {
  // With no clip to play, the start gives the Empty handle, which still reports 0.1 s left instead
  // of zero. Both callbacks are queued for the next frame, completion first, whereas a sound that
  // ends by itself runs stop before completion.
  const PlayingSound sound = AudioHandler().OnComplete(Note("complete")).OnStop(Note("stop")).Start();
  EXPECT_EQ(sound, PlayingSound::Empty);
  EXPECT_FLOAT_EQ(sound.TimeLeft(), 0.1F);
  EXPECT_TRUE(calls_.empty());
  Step();
  EXPECT_THAT(calls_, ::testing::ElementsAre("complete", "stop"));
}

TEST_F(AudioControllerTest, UnconfiguredGroupGivesEmptyWithCallbacksQueued) {
  const auto clip = LocalizationManager::GetSound("hello");
  const PlayingSound sound = AudioHandler({clip}).Group(7).OnStop(Note("stop")).Start();
  EXPECT_EQ(sound, PlayingSound::Empty);
  Step();
  EXPECT_THAT(calls_, ::testing::ElementsAre("stop"));
  EXPECT_TRUE(log_.contains("Audio group 7"));
}

TEST_F(AudioControllerTest, GetGroupOutsideTheListRaisesTheIndexError) {
  const int count = AudioControllerBase::GroupCount();
  ASSERT_GT(count, 0);
  EXPECT_NO_THROW(AudioControllerBase::GetGroup(count - 1));
  // Probes just below the range, the first index past it and one well beyond: with three groups
  // that is -1, 3 and 8.
  for (const int index : {-1, count, count + 5}) {
    EXPECT_THROW(AudioControllerBase::GetGroup(index), engine::IndexOutOfRangeError) << index;
  }
}

TEST_F(AudioControllerTest, GroupCannotChangeAfterStart) {
  AudioHandler request({LocalizationManager::GetSound("hello")});
  request.Group(AudioGroupSettings::VOICE).Start();
  // The late group change is logged and dropped, so the sound stays in the voice group it started
  // in.
  request.Group(AudioGroupSettings::FX);
  EXPECT_TRUE(log_.contains("Can't be changed Group after start"));
  EXPECT_TRUE(AudioControllerBase::GetGroup(AudioGroupSettings::VOICE).IsSoundPlaying("hello"));
}

TEST_F(AudioControllerTest, DuplicateJoinsThePlayingSoundAndItsLoopWins) {
  const auto first = AudioControllerBase::PlayVoice("hello", 1, true);
  first.OnComplete(Note("first"));
  // The first play asks for looping, while this request leaves its loop option alone and forbids
  // duplicates. It joins the running stream, and its loop setting replaces the old one: the
  // 30-frame clip ends within the 40 steps and both completions run.
  const auto second = AudioHandler({LocalizationManager::GetSound("hello")})
                          .Group(AudioGroupSettings::VOICE)
                          .AllowDuplicate(false)
                          .OnComplete(Note("second"))
                          .Start();
  EXPECT_EQ(first, second);
  Step(40);
  EXPECT_THAT(calls_, ::testing::ElementsAre("first", "second"));
  EXPECT_EQ(AudioControllerBase::GetGroup(AudioGroupSettings::VOICE).Elements().size(), 1U);
}

TEST_F(AudioControllerTest, SoloGroupStopsOthersButSparesWaitingOnes) {
  LocalizationManager::AddSound(Clip("other", 2), false);
  auto& music = AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC);
  // Starting "other" stops "song" inside the call itself, so the stop is recorded without a step.
  AudioControllerBase::PlayMusic("song").OnStop(Note("song stopped"));
  AudioControllerBase::PlayMusic("other");
  EXPECT_THAT(calls_, ::testing::ElementsAre("song stopped"));
  // A non-looping sound with a completion callback waiting is spared by the solo rule: starting
  // "song" logs the refusal and leaves "other" playing.
  AudioControllerBase::PlayMusic("other", 1, false).OnComplete(Note("other done"));
  AudioControllerBase::PlayMusic("song");
  EXPECT_TRUE(music.IsSoundPlaying("other"));
  EXPECT_TRUE(log_.contains("[MUSIC] Sound other cannot be stopped due to SOLO playback"));
}

TEST_F(AudioControllerTest, ObscuredScreenStopsVoiceAndKeepsMusic) {
  AudioControllerBase::PlayMusic("song");
  AudioControllerBase::PlayVoice("hello");
  AudioControllerBase::OnSceneTransitionStart();
  EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("hello"));
  EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("song"));
}

TEST_F(AudioControllerTest, MasterVolumeIsKeptInTheStore) {
  // After a frame and a reload the preference still reads 0.25, so the value reached the store and
  // was not merely held by the controller.
  AudioControllerBase::SetVolume(0.25F, true);
  Step();
  engine_.prefs().reload();
  EXPECT_FLOAT_EQ(engine_.prefs().get_float(AudioControllerBase::kMainVolumePref, 1), 0.25F);
  EXPECT_FLOAT_EQ(engine_.audio().listener_volume(), 0.25F);
  AudioControllerBase::Mute(true, true);
  EXPECT_TRUE(AudioControllerBase::IsMuted());
}

TEST_F(AudioControllerTest, SavedMasterVolumeMutesAdsBelowOnePercent) {
  std::vector<bool> changes;
  AdsInterop::OnMuteSoundsChanged() += [&](bool mute) { changes.push_back(mute); };
  // 0.005 lies under the 0.01 threshold and mutes the ads. 0.001 is still under it, so no second
  // event is raised. 0.01 itself counts as audible and unmutes, which leaves exactly true, then
  // false.
  AudioControllerBase::SetVolume(0.005F, true);
  EXPECT_TRUE(AdsInterop::muteSounds());
  AudioControllerBase::SetVolume(0.001F, true);
  AudioControllerBase::SetVolume(0.01F, true);
  EXPECT_FALSE(AdsInterop::muteSounds());
  EXPECT_THAT(changes, ::testing::ElementsAre(true, false));
}

struct EnabledCase {
  float master;
  std::vector<bool> muted;
  bool enabled;
};

TEST_F(AudioControllerTest, EnabledSoundsNeedMasterVolumeAndAnUnmutedGroup) {
  // Zero master volume disables sound even with no group muted, and full volume does not help when
  // the three groups are muted. One open group, here index 1, is enough.
  const std::vector<EnabledCase> cases = {
      {0, {false, false, false}, false}, {1, {true, true, true}, false}, {1, {true, false, true}, true}};
  for (const auto& c : cases) {
    AudioControllerBase::SetVolume(c.master, false);
    for (int i = 0; i < 3; ++i) AudioControllerBase::GetGroup(i).Mute(c.muted[i], false);
    EXPECT_EQ(AudioControllerBase::IsEnabledSounds(), c.enabled) << c.master;
  }
}

}  // namespace
}  // namespace KWO::testing
