/*
 * Covers requests that play several clips in a row: how a list of names turns into clips and
 * pauses, how a repeated sequence runs, and how its full length is worked out. Names starting with
 * two bars are pauses, which end up as intervals in front of the clip that follows.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "audio_fixture.hpp"
#include "engine/core/time.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"

namespace KWO::testing {
namespace {

using Audio::AudioControllerBase;
using Audio::AudioHandler;

class AudioSequenceTest : public AudioServiceTest {
 protected:
  AudioSequenceTest() {
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::English);
    for (const char* name : {"a", "b", "qz-1", "qz-2"}) LocalizationManager::AddSound(Clip(name, 0.25), false);
  }
};

struct NamesCase {
  std::vector<std::string> names;
  std::vector<std::string> clips;
  std::vector<float> intervals;
};

TEST_F(AudioSequenceTest, NamesBecomeClipsWithPauses) {
  // Neighbouring pauses add up, so 0.3 and 0.2 put 0.5 before "b". An unknown name is dropped but
  // its pause is kept, an unreadable pause counts as 0, and a trailing pause becomes an extra
  // interval. If no clip is found, the pauses go as well.
  const std::vector<NamesCase> cases = {
      {{"a", "||0.3", "||0.2", "b"}, {"a", "b"}, {0, 0.5F}},
      {{"||1", "a"}, {"a"}, {1}},
      {{"x", "||1", "b"}, {"b"}, {1}},
      {{"qz-1", "||0.5", "qz-2", "||1"}, {"qz-1", "qz-2"}, {0, 0.5F, 1}},
      {{"||abc", "a"}, {"a"}, {0}},
      {{"||1", "x", "y"}, {}, {}},
      {{}, {}, {}},
  };
  for (const auto& c : cases) {
    const AudioHandler handler = AudioControllerBase::Play(c.names);
    std::vector<std::string> clips;
    for (const auto& clip : handler.Clips()) clips.push_back(clip->name());
    EXPECT_EQ(clips, c.clips) << ::testing::PrintToString(c.names);
    EXPECT_THAT(handler.Intervals(), ::testing::Pointwise(::testing::FloatEq(), c.intervals));
  }
  EXPECT_TRUE(log_.contains("No sound was found for a queue! Sound Names: ||1, x, y"));
  EXPECT_TRUE(log_.contains("ArgumentNull - Audio clip names can not be empty!"));
}

TEST_F(AudioSequenceTest, RepeatedSequencePlaysEveryClipEachPassAndCompletesOnce) {
  int completions = 0;
  // Two clips over two passes give four clip changes in about 60 frames, and one completion at the
  // very end. The 120-frame limit stops a sequence that fails to finish.
  const auto sound = AudioHandler({LocalizationManager::GetSound("a"), LocalizationManager::GetSound("b")})
                         .Loops(2)
                         .OnComplete([&] { ++completions; })
                         .Start();
  const float length = sound.TimeLeft();
  int clip_changes = 0;
  const engine::AudioClip* last = nullptr;
  for (int i = 0; i < 120 && completions == 0; ++i) {
    Step();
    const auto& source = AudioControllerBase::GetGroup(0).Elements().front()->source();
    const auto* clip = source->clip().get();
    if (clip != nullptr && clip != last) ++clip_changes;
    last = clip;
    if (completions == 0) {
      // The time left of a sequence stays at its starting value while it runs. The check stops at
      // completion, when the handle is empty.
      EXPECT_FLOAT_EQ(sound.TimeLeft(), length);
    }
  }
  EXPECT_EQ(clip_changes, 4);
  EXPECT_EQ(completions, 1);
}

TEST_F(AudioSequenceTest, FullLengthCountsPausesBeforePresentClipsAtThePitch) {
  Step();
  const float frame = engine_.time().delta_time();
  AudioHandler handler({LocalizationManager::GetSound("a"), nullptr, LocalizationManager::GetSound("b")});
  handler.Intervals({0.5F, 0.25F, 0.25F, 1}).Pitch(2);
  // At pitch 2 each 0.25 s clip takes 0.125 s plus one frame, and the null clip adds neither. The
  // pauses contribute one second and 0.1 is added on top, about 1.383 s in all.
  EXPECT_FLOAT_EQ(handler.CalculateFullLength(), 0.1F + 0.5F + 0.5F + 2 * (frame + 0.125F));
}

}  // namespace
}  // namespace KWO::testing
