/*
 * Plays clips on streams from one audio group, steps the engine frame by frame and checks volume,
 * pitch, completion callbacks and what the group's queries report. A test usually takes a stream
 * with GetEmpty, starts it through PlayOn or an AudioHandler request, steps a set number of frames
 * and then compares. The engine, the log capture and the stepping come from the base fixture,
 * while the group belongs to the fixture here. The frame counts are chosen to fit 60 steps a
 * second, so a change of step length would shift the bounds.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "audio_fixture.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/time.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/content/audio/playing_sound.hpp"

namespace KWO::testing {
namespace {

using Audio::AudioHandler;
using Audio::AudioStreamContainer;
using Audio::PlayingSound;

class AudioStreamTest : public AudioServiceTest {
 protected:
  // Frames until the stream stops, at most `limit`.
  int FramesUntilStopped(const Audio::AudioStream& stream, int limit = 600) {
    // A stream that does not stop gives back `limit`, so the callers' upper bounds fail instead of
    // the loop hanging.
    int frames = 0;
    while (stream.IsPlaying() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }

  // The name "FX" matters, because the log checks below look for it in the messages.
  AudioStreamContainer group_{AudioGroupSettings{false, false, 1}, "FX"};
};

// While the first clip sounds, the plain query does not report "second", but the query with the
// flag does, even in another letter case. GetPlaying and StopSound also reach the sequence through
// its second clip, and stopping it leaves the handle without a stream.
TEST_F(AudioStreamTest, StopSoundFindsTheSecondClipOfASequence) {
  AudioHandler request({Clip("first", 1), Clip("second", 1)});
  const PlayingSound sound = group_.GetEmpty()->Play(request, false);
  EXPECT_FALSE(group_.IsSoundPlaying("second"));
  EXPECT_TRUE(group_.IsSoundPlaying("SECOND", true));
  EXPECT_EQ(group_.GetPlaying("second"), sound);
  EXPECT_EQ(group_.StopSound("second"), 1);
  EXPECT_FALSE(sound.HasStream());
  EXPECT_FALSE(group_.IsSoundPlayingAny());
}

// After 30 frames about half of the 1 s clip is left, so the 2 s fade has to end within the
// remaining 30 frames. The stream still plays right after Stop, because a fade only begins there.
TEST_F(AudioStreamTest, FadeOutIsCutToTheTimeLeft) {
  const auto stream = group_.GetEmpty();
  PlayOn(*stream, Clip("hit", 1), false);
  Step(30);
  stream->Stop(2);
  EXPECT_TRUE(stream->IsPlaying());
  EXPECT_LE(FramesUntilStopped(*stream), 30);
  EXPECT_FALSE(stream->IsPlaying());
}

TEST_F(AudioStreamTest, FadeOfALoopFallsStepByStepOverItsDurationAndCallsBack) {
  const auto stream = group_.GetEmpty();
  PlayOn(*stream, Clip("loop", 0.25), true);
  bool done = false;
  std::vector<float> volumes;
  stream->SetSmoothVolume(0.5F, 0, [&] { done = true; });
  // The cap of 40 leaves room over the 30 frames that 0.5 s takes and ends the loop if the
  // callback does not come.
  for (int i = 0; i < 40 && !done; ++i) {
    Step();
    volumes.push_back(stream->volume_self);
  }
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(stream->volume_self, 0);
  // Reaching volume 0 does not end the sound; only the volume has changed.
  EXPECT_TRUE(stream->IsPlaying());
  EXPECT_GE(volumes.size(), 29U);
  // Sorted from back to front means that no volume is higher than the one before it. Equal
  // neighbours pass, so 0.9, 0.8, 0.8, 0 would be accepted.
  EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend()));
}

// The fade takes 1 s, so after 10 frames a linear fall would be near 0.83, below the bound of 0.9.
// Without IgnorePause the volume has to stay exactly at 1.
TEST_F(AudioStreamTest, StreamFadeAtTimeScaleZeroMovesOnlyWhenIgnoringThePause) {
  engine_.time().set_time_scale(0);
  Step();
  for (const bool ignore : {false, true}) {
    const auto stream = group_.GetEmpty();
    AudioHandler request({Clip("loop", 1)});
    request.Loop(true).IgnorePause(ignore);
    stream->Play(request, true);
    stream->SetSmoothVolume(1, 0, nullptr);
    Step(10);
    if (ignore) {
      EXPECT_LT(stream->volume_self, 0.9F);
    } else {
      EXPECT_FLOAT_EQ(stream->volume_self, 1);
    }
    // Stops the looping clip, which would not end by itself, before the next turn asks the group
    // for a stream.
    stream->Stop();
  }
}

// The stream was started as an endless loop of one clip, yet after the refused SetLoops it ends
// after one pass. 0.25 s is 15 frames, and the bound of 16 leaves one more for noticing the end.
TEST_F(AudioStreamTest, SetLoopsOnASingleClipRefusesRepetitionsAndPlaysOnce) {
  const auto stream = group_.GetEmpty();
  int completions = 0;
  PlayOn(*stream, Clip("hit", 0.25), true, [&] { ++completions; });
  stream->SetLoops(3);
  EXPECT_TRUE(log_.contains("Set repetitions not supported for started single play."));
  EXPECT_TRUE(log_.contains("Audio: [FX] AudioSources [hit]"));
  EXPECT_LE(FramesUntilStopped(*stream), 16);
  EXPECT_EQ(completions, 1);
}

// At half speed the 0.5 s clip lasts 1 s, or 60 frames. The completion must therefore be absent
// after 40 frames, although the unscaled length of 30 has passed, and present after 70.
TEST_F(AudioStreamTest, TimeScaleSlowsTheSoundAndItsCompletionFollowsTheRealEnd) {
  group_.HandleTimeScale(true);
  engine_.time().set_time_scale(0.5F);
  Step();
  const auto stream = group_.GetEmpty();
  int completions = 0;
  PlayOn(*stream, Clip("line", 0.5), false, [&] { ++completions; });
  EXPECT_FLOAT_EQ(stream->source()->pitch(), 0.5F);
  Step(40);
  EXPECT_EQ(completions, 0);
  Step(30);
  EXPECT_EQ(completions, 1);

  PlayOn(*stream, Clip("line", 0.5), true);
  // The time scale is still 0.5 here, so the pitch of 1 shows that switching the handling off
  // reaches a stream that is already playing.
  group_.HandleTimeScale(false);
  EXPECT_FLOAT_EQ(stream->source()->pitch(), 1);
}

// The 60 paused frames are four times the clip's 15, so a completion timed by the clock alone
// would fire during them. After the pause, 20 frames are enough for the whole clip.
TEST_F(AudioStreamTest, ListenerPauseHoldsTheCompletion) {
  const auto stream = group_.GetEmpty();
  int completions = 0;
  PlayOn(*stream, Clip("line", 0.25), false, [&] { ++completions; });
  engine_.audio().set_listener_paused(true);
  Step(60);
  EXPECT_EQ(completions, 0);
  engine_.audio().set_listener_paused(false);
  Step(20);
  EXPECT_EQ(completions, 1);
}

TEST_F(AudioStreamTest, PauseKeepsTheSoundAndRefusesWhatIsNotPlaying) {
  const auto stream = group_.GetEmpty();
  stream->Pause(true);
  EXPECT_TRUE(log_.contains("Pause is called on non-playing AudioStream"));
  int completions = 0;
  PlayOn(*stream, Clip("line", 0.25), false, [&] { ++completions; });
  // Lets 3 of the 15 frames play, so the pause falls inside the sound and the last 20 frames cover
  // the remaining 12.
  Step(3);
  stream->Pause(true);
  Step(60);
  EXPECT_TRUE(stream->paused);
  EXPECT_EQ(completions, 0);
  stream->Pause(false);
  Step(20);
  EXPECT_EQ(completions, 1);
}

// Hooks receive the counter by reference and add their own sounds to the group's answer, so a
// query is true once the counter is above zero.
TEST_F(AudioStreamTest, CounterHooksExtendTheQueriesAndTheirFailuresAreLogged) {
  std::vector<std::string> asked;
  group_.OnSoundPlayingRequest += [&](std::optional<std::string_view> name, int& counter) {
    // IsSoundPlayingAny passes no name, which is recorded as "<any>".
    asked.emplace_back(name.value_or("<any>"));
    if (name == "elsewhere") ++counter;
  };
  group_.OnStopSound += [&](std::optional<std::string_view>, int& counter) { counter += 10; };
  // Added after the counting hook, so the result of 10 below shows that a throw neither loses the
  // earlier count nor reaches the caller.
  group_.OnStopSound += [](std::optional<std::string_view>, int&) { throw std::runtime_error("hook broke"); };
  EXPECT_TRUE(group_.IsSoundPlaying("elsewhere"));
  EXPECT_FALSE(group_.IsSoundPlaying("nowhere"));
  EXPECT_FALSE(group_.IsSoundPlayingAny());
  EXPECT_THAT(asked, ::testing::ElementsAre("elsewhere", "nowhere", "<any>"));
  EXPECT_EQ(group_.StopSound("anything"), 10);
  EXPECT_TRUE(log_.contains("Audio group FX"));
  EXPECT_TRUE(log_.contains("hook broke"));
}

// The stopped first stream is handed out again for "c", so the list starts with "c" although it
// began after "b". The order follows the place in the pool, not the start time.
TEST_F(AudioStreamTest, AllPlayingListsHandlesInPoolOrder) {
  const auto first = group_.GetEmpty();
  PlayOn(*first, Clip("a", 1), true);
  const auto second = group_.GetEmpty();
  PlayOn(*second, Clip("b", 1), true);
  first->Stop();
  const auto third = group_.GetEmpty();
  PlayOn(*third, Clip("c", 1), true);
  EXPECT_EQ(third, first);
  const auto playing = group_.GetAllPlaying();
  ASSERT_EQ(playing.size(), 2U);
  EXPECT_EQ(playing[0], PlayingSound(first));
  EXPECT_EQ(playing[1], PlayingSound(second));
  EXPECT_EQ(group_.GetPlaying(""), PlayingSound::Empty);
}

}  // namespace
}  // namespace KWO::testing
