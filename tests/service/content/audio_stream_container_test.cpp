/*
 * Tests one audio group in isolation: its stored volume and mute, its pool of streams, the
 * callbacks of sounds that end or are stopped, and its fades. Most tests build a group, take a
 * free stream from it, play a silent clip there and step frames. Several start new sounds from
 * inside a stop callback, since the group must cope with its stream list changing while it is
 * stopping sounds.
 */
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "audio_fixture.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/content/audio/playing_sound.hpp"

namespace KWO::testing {
namespace {

using Audio::AudioStreamContainer;
using Audio::PlayingSound;

class AudioGroupTest : public AudioServiceTest {
 protected:
  // The last value, 0.8, is the group's volume multiplier, which returns in the expected volumes
  // below.
  AudioGroupSettings fx_{false, false, 0.8F};
};

TEST_F(AudioGroupTest, CreationReadsStoredVolumeAndMuteAndMakesAPersistentHolder) {
  // The keys end in the group's name and are read during construction, so they are written first.
  // VOICE has nothing stored and falls back to full volume, unmuted.
  engine_.prefs().set_float("kwogroupvolumeFX", 0.5F);
  engine_.prefs().set_int("kwogroupmutedFX", 1);
  AudioStreamContainer group(fx_, "FX");
  EXPECT_FLOAT_EQ(group.Volume(), 0.5F);
  EXPECT_TRUE(group.IsMuted());
  EXPECT_EQ(group.Holder().name(), "[FX] AudioSources");

  AudioStreamContainer other(fx_, "VOICE");
  EXPECT_FLOAT_EQ(other.Volume(), 1.0F);
  EXPECT_FALSE(other.IsMuted());
}

TEST_F(AudioGroupTest, VolumeReachesSourcesThroughTheMultiplierAndIsSaved) {
  AudioStreamContainer group(fx_, "FX");
  auto stream = group.GetEmpty();
  stream->SetVolume(0.5F);
  std::vector<float> raised;
  group.OnGroupVolumeChanged += [&](float v) { raised.push_back(v); };

  group.SetVolume(0.5F, true);
  // The source gets multiplier, group volume and stream volume together, 0.8 * 0.5 * 0.5 = 0.2.
  // The event leaves out the stream's part and reports 0.4.
  EXPECT_FLOAT_EQ(stream->source()->volume(), 0.8F * 0.5F * 0.5F);
  EXPECT_THAT(raised, ::testing::ElementsAre(::testing::FloatEq(0.4F)));
  Step();
  engine_.prefs().reload();
  EXPECT_FLOAT_EQ(engine_.prefs().get_float("kwogroupvolumeFX", 1), 0.5F);

  group.Mute(true, false);
  EXPECT_TRUE(stream->source()->mute());
}

TEST_F(AudioGroupTest, PoolGrowsForOverlappingSoundsAndIsReusedLater) {
  AudioStreamContainer group(fx_, "FX");
  const auto clip = Clip("hit", 0.5);
  // The streams overlap, so each needs its own. The 17th passes the recommended 16, which is
  // logged but not refused.
  for (int i = 0; i < 17; ++i) PlayOn(*group.GetEmpty(), clip, false);
  EXPECT_EQ(group.Elements().size(), 17U);
  EXPECT_TRUE(log_.contains("Too many [16] sound streams are created for FX group.\nIt is recommended"));
  Step(40);
  EXPECT_FALSE(group.IsSoundPlayingAny());
  // After 40 frames the 30-frame sounds are over, so this one reuses a stream and the pool stays
  // at 17.
  PlayOn(*group.GetEmpty(), clip, false);
  EXPECT_EQ(group.Elements().size(), 17U);
}

TEST_F(AudioGroupTest, NaturalEndRunsCompletionThenHandlesAreEmpty) {
  AudioStreamContainer group(fx_, "FX");
  std::vector<std::string> calls;
  auto stream = group.GetEmpty();
  PlayOn(*stream, Clip("hit", 0.5), false, [&] { calls.push_back("complete"); });
  const PlayingSound handle(stream);
  handle.OnStop([&] { calls.push_back("stop"); });
  EXPECT_NEAR(handle.TimeLeft(), 0.5F, 1e-3);
  Step(15);
  EXPECT_NEAR(handle.TimeLeft(), 0.25F, 0.02);
  Step(20);
  // A natural end runs both kinds of callback, stop before completion, although the completion was
  // registered first.
  EXPECT_THAT(calls, ::testing::ElementsAre("stop", "complete"));
  EXPECT_EQ(handle, PlayingSound::Empty);
  EXPECT_FLOAT_EQ(handle.TimeLeft(), 0.1F);
}

TEST_F(AudioGroupTest, StopRunsOnlyStopCallbacks) {
  AudioStreamContainer group(fx_, "FX");
  std::vector<std::string> calls;
  auto stream = group.GetEmpty();
  PlayOn(*stream, Clip("Hit", 0.5), false, [&] { calls.push_back("complete"); });
  const PlayingSound handle(stream);
  handle.OnStop([&] { calls.push_back("stop"); });
  EXPECT_TRUE(group.IsSoundPlaying("hit"));
  // Matching ignores case, and the result is the number of sounds stopped. The 40 frames that
  // follow outlast the clip, so a completion wrongly left pending would show up.
  EXPECT_EQ(group.StopSound("HIT"), 1);
  Step(40);
  EXPECT_THAT(calls, ::testing::ElementsAre("stop"));
  EXPECT_FALSE(handle.HasStream());
}

TEST_F(AudioGroupTest, CallbacksOnAnEmptyHandleRunNextFrame) {
  int calls = 0;
  PlayingSound().OnComplete([&] { ++calls; }).OnStop([&] { ++calls; });
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(PlayingSound(), PlayingSound::Empty);
}

TEST_F(AudioGroupTest, StopCallbackStartingASoundDuringStopSounds) {
  AudioStreamContainer group(fx_, "FX");
  const auto clip = Clip("hit", 0.5);
  auto first = group.GetEmpty();
  PlayOn(*first, clip, false);
  // Two sounds start while StopSounds is still at work, so the stream list can grow under it. At
  // least one of them must still be playing afterwards.
  first->OnStop += [&] {
    PlayOn(*group.GetEmpty(), clip, false);
    PlayOn(*group.GetEmpty(), clip, false);
  };
  group.StopSounds();
  EXPECT_TRUE(group.IsSoundPlayingAny());
}

TEST_F(AudioGroupTest, GroupFadeTakesFiveStepsASecondWhateverTheTimeScale) {
  for (const float scale : {1.0F, 0.0F}) {
    AudioStreamContainer group(fx_, scale == 0 ? "FX" : "VOICE");
    engine_.time().set_time_scale(scale);
    std::vector<float> steps;
    // Dividing by the multiplier gives back the plain group volume, which falls from 1 to 0 by 0.2
    // at each step of the one-second fade. With the time scale at 0 the same five steps are
    // expected, so the fade must not depend on scaled time.
    group.OnGroupVolumeChanged += [&](float v) { steps.push_back(v / 0.8F); };
    group.SetVolume(0, 1, false);
    Step(60);
    EXPECT_THAT(steps, ::testing::Pointwise(::testing::FloatNear(1e-5F), std::vector<float>{0.8F, 0.6F, 0.4F, 0.2F, 0}))
        << scale;
  }
}

TEST_F(AudioGroupTest, StopCallbackStartingASoundDuringTheSoloRule) {
  AudioStreamContainer group(AudioGroupSettings{true, true, 1}, "MUSIC");
  const auto clip = Clip("song", 1);
  auto first = group.GetEmpty();
  PlayOn(*first, clip, true);
  // The replacement starts in the middle of the solo rule's pass over playing sounds. It must
  // survive that pass, while "song" is stopped.
  first->OnStop += [&] { PlayOn(*group.GetEmpty(), Clip("late", 1), true); };
  group.OnPrepareNewSound();
  EXPECT_TRUE(group.IsSoundPlaying("late"));
  EXPECT_FALSE(group.IsSoundPlaying("song"));
}

struct PitchCase {
  float pitch;
  float length;
};

TEST_F(AudioGroupTest, LengthTimeLeftAndFullLengthByPitch) {
  constexpr float kMax = std::numeric_limits<float>::max();
  // The length is divided by the size of the pitch, ignoring its sign: 2 halves the one-second
  // clip and -1 leaves it at 1. Pitch 0 would divide by zero, and the largest float stands for a
  // sound that does not end.
  const std::vector<PitchCase> cases = {{1, 1}, {2, 0.5F}, {-1, 1}, {0, kMax}};
  AudioStreamContainer group(fx_, "FX");
  Step();
  const float frame = engine_.time().delta_time();
  for (const auto& c : cases) {
    auto stream = group.GetEmpty();
    Audio::AudioHandler request({Clip("a", 1)});
    request.Loop(true).Pitch(c.pitch);
    stream->Play(request, true);
    EXPECT_FLOAT_EQ(stream->GetLength(), c.length) << c.pitch;
    EXPECT_FLOAT_EQ(stream->GetTimeLeft(), c.length) << c.pitch;
    // Looping is on, yet the full length counts one pass: 0.1, one frame and the clip at its
    // pitch. For pitch 0 it stays at the largest float.
    EXPECT_FLOAT_EQ(request.CalculateFullLength(), c.length == kMax ? kMax : 0.1F + frame + c.length) << c.pitch;
    stream->Stop();
  }
}

}  // namespace
}  // namespace KWO::testing
