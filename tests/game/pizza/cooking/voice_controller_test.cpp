#include <memory>
#include <string>

#include "game/pizza/cooking/voice_controller.hpp"
#include "game/pizza/pizza_fixture.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace pizza_testing {
namespace {

// Three lines of 0.3 s each; frames of 0.1 s.
class VoiceControllerTest : public KitchenAudioTest {
 protected:
  VoiceControllerTest() {
    for (const char* line : {"one", "two", "three"}) AddClip(line, 0.3);
  }
  // The line sounding now, or "" for silence.
  std::string Sounding() {
    for (const char* line : {"one", "two", "three"}) {
      if (KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE)) return line;
    }
    return "";
  }
  // What sounds in each of the next `frames` frames, changes only.
  std::vector<std::string> Lines(int frames) {
    std::vector<std::string> heard;
    for (int i = 0; i < frames; ++i) {
      const std::string now = Sounding();
      if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
      Step();
    }
    return heard;
  }

  std::shared_ptr<VoiceController> voice_ = std::make_shared<VoiceController>();
};

TEST_F(VoiceControllerTest, LinesQueuedInOneFramePlayOneAfterAnotherInCallOrder) {
  voice_->PlayVoice("one");
  voice_->PlayVoice("two");
  voice_->PlayVoice("three");
  EXPECT_EQ(Lines(20), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Sounding(), "");
}

TEST_F(VoiceControllerTest, StoppingSilencesTheQueueAndTheNextLinePlaysAtOnce) {
  voice_->PlayVoice("one");
  voice_->PlayVoice("two");
  voice_->PlayVoice("three");
  Step();
  voice_->StopPlaying();
  EXPECT_EQ(Lines(10), std::vector<std::string>{});
  voice_->PlayVoice("three");
  EXPECT_EQ(Sounding(), "three");
}

TEST_F(VoiceControllerTest, ReleasingTheLastStartsTheOldestWaitingKey) {
  voice_->PlayVoice("one");
  voice_->PlayVoice("two");
  voice_->PlayVoice("three", true);
  EXPECT_EQ(Sounding(), "two");
  EXPECT_EQ(Lines(20), (std::vector<std::string>{"two", "three"}));
}

TEST_F(VoiceControllerTest, AMissingKeyMovesOnNextFrameAndAnEmptyKeyEndsTheCall) {
  voice_->PlayVoice("no such line");
  EXPECT_NEAR(static_cast<float>(voice_->PlayingSound), 0.1F, 1e-6F);  // the empty handle
  voice_->PlayVoice("one");  // the empty handle is not playing: this line starts
  EXPECT_EQ(Sounding(), "one");
  voice_->PlayVoice("no such line");
  voice_->PlayVoice("two");  // waits behind the missing key, which gives way a frame after "one"
  EXPECT_EQ(Lines(20), (std::vector<std::string>{"one", "two"}));

  voice_->PlayVoice("one");
  voice_->PlayVoice("");
  voice_->PlayVoice("two");
  EXPECT_EQ(Lines(20), std::vector<std::string>{"one"});  // the empty key ends the chain; "two" waits
  voice_->PlayVoice("three");
  EXPECT_EQ(Lines(20), (std::vector<std::string>{"two", "three"}));
}

}  // namespace
}  // namespace pizza_testing
