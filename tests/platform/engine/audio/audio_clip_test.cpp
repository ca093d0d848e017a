/*
 * Follows audio clips from creation to death: generated in memory, written to and loaded from WAV,
 * loaded from Ogg, refused for bad bytes, and killed. Loading from a file reads the header first,
 * and preload brings in the samples, so the tests compare header facts before they touch pcm. Bad
 * inputs are made by patching or cutting a good encoded file, and LogCapture shows whether a
 * refusal was logged.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/generated_clips.hpp"
#include "engine/audio/wav_writer.hpp"
#include "engine/log/log_capture.hpp"
#include "platform/engine/assets/fixture_file.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

// Overwrites two bytes in place, low byte first. Both at and at + 1 must lie inside bytes, as
// nothing here checks the range.
void put_u16_at(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put_u32_at(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  put_u16_at(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
  put_u16_at(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// The count is seconds * rate rounded to a whole number and does not depend on the channels: 2.4 *
// 22050 = 52920 in stereo, while 0.0001 * 8000 = 0.8 becomes 1. length() then follows from the
// rounded count, not from the requested seconds.
TEST(AudioClip, GeneratedClipsHaveExactSampleCounts) {
  const struct {
    double seconds;
    int rate;
    int channels;
    std::int64_t samples;
  } cases[] = {{1.0, 44100, 1, 44100}, {2.4, 22050, 2, 52920}, {0.0001, 8000, 1, 1}, {1.0 / 3, 48000, 2, 16000}};
  for (const auto& c : cases) {
    for (const auto& clip : {make_tone("t", c.seconds, 440, c.rate, c.channels), make_silence("s", c.seconds, c.rate, c.channels)}) {
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->samples(), c.samples) << c.seconds;
      EXPECT_EQ(clip->channels(), c.channels);
      EXPECT_EQ(clip->frequency(), c.rate);
      EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(c.samples) / c.rate);
      EXPECT_TRUE(clip->is_loaded());
    }
  }
  LogCapture log;
  EXPECT_FALSE(make_silence("three channels", 1.0, 48000, 3));
  EXPECT_FALSE(make_silence("too slow", 1.0, 4000, 1));
  // Each of the two refused requests must log exactly one error.
  EXPECT_EQ(log.count(LogLevel::Error), 2u);
}

TEST(AudioClip, WavFilesRoundTripThroughTheWriter) {
  test_support::TempFolder folder;
  for (int channels : {1, 2}) {
    const auto tone = make_tone("tone", 0.05, 1000, 22050, channels, 0.5f);
    const std::string path = folder / "Quiz Tone.wav";
    ASSERT_TRUE(write_wav(*tone, path));
    const auto loaded = AudioClip::from_file(path);
    ASSERT_TRUE(loaded);
    // The clip's name is the file name without its folder and extension.
    EXPECT_EQ(loaded->name(), "Quiz Tone");
    EXPECT_EQ(loaded->info(), tone->info());
    EXPECT_FALSE(loaded->is_loaded());  // the body waits for its first need
    loaded->preload();
    EXPECT_EQ(loaded->pcm()->samples, tone->pcm()->samples);
  }
}

TEST(AudioClip, OggFixturesReadTheirHeadersAndDecodeOnPreload) {
  const struct {
    const char* file;
    int frequency;
    int channels;
    std::int64_t samples;
  } cases[] = {{"tone.ogg", 22050, 2, 5512}, {"tone_mono.ogg", 16000, 1, 1600}};
  for (const auto& c : cases) {
    const auto clip = AudioClip::from_file(std::string(GAME_TEST_DATA_DIR) + "/assets/" + c.file);
    ASSERT_TRUE(clip) << c.file;
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->samples(), c.samples);
    clip->preload();
    ASSERT_TRUE(clip->is_loaded());
    // samples() counts frames, while the decoded buffer holds one float per channel and frame:
    // 5512 stereo frames are 11024 floats.
    EXPECT_EQ(clip->pcm()->samples.size(), static_cast<std::size_t>(c.samples * c.channels));
  }
}

// The patches rely on the plain 44-byte WAV header: channels at byte 22, frequency at 24, block
// align at 32 and data size at 40.
TEST(AudioClip, BadInputFailsWithAReasonOrKeepsTheHeaderLength) {
  const auto good = encode_wav(*make_tone("tone", 0.1, 440, 8000, 1));  // 800 frames
  auto cut_header = good;
  cut_header.resize(30);
  auto zero_hz = good;
  put_u32_at(zero_hz, 24, 0);
  auto nine_channels = good;
  put_u16_at(nine_channels, 22, 9);
  // Nine channels of 2 bytes make 18, so block align stays consistent and the channel count itself
  // has to cause the refusal.
  put_u16_at(nine_channels, 32, 18);
  auto oversized_data = good;
  // 16000 bytes of 16-bit mono are 8000 frames, and this declared length is the one the clip must
  // keep.
  put_u32_at(oversized_data, 40, 8000 * 2);  // declares 1 s, holds 0.1 s
  std::vector<std::uint8_t> random(512);
  // The fixed seed gives the same bytes on each run.
  std::mt19937 generator(7);
  for (auto& byte : random) byte = static_cast<std::uint8_t>(generator());
  auto ogg_half = testing_support::read_asset_fixture("tone.ogg");
  ogg_half.resize(ogg_half.size() / 2);

  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    AudioFormat format;
    std::int64_t samples;  // -1: the load fails
  } cases[] = {
      {"truncated header", cut_header, AudioFormat::kWav, -1},
      {"0 Hz", zero_hz, AudioFormat::kWav, -1},
      {"9 channels", nine_channels, AudioFormat::kWav, -1},
      {"data chunk larger than the file", oversized_data, AudioFormat::kWav, 8000},
      {"random bytes", random, AudioFormat::kUnknown, -1},
      {"random bytes said to be Ogg", random, AudioFormat::kOgg, -1},
  };
  for (const auto& c : cases) {
    // A fresh capture per case keeps an earlier error from satisfying this case's check.
    LogCapture log;
    const auto clip = AudioClip::from_bytes(c.name, c.bytes, c.format);
    if (c.samples < 0) {
      EXPECT_FALSE(clip) << c.name;
      EXPECT_TRUE(log.contains(LogLevel::Error, c.name)) << c.name;
      continue;
    }
    ASSERT_TRUE(clip) << c.name;
    EXPECT_EQ(clip->samples(), c.samples) << c.name;
    clip->preload();
    EXPECT_EQ(clip->pcm()->frames, c.samples) << c.name;
  }
  // Half an Ogg stream: either refused or no longer than its header says.
  LogCapture log;
  if (const auto clip = AudioClip::from_bytes("half", ogg_half, AudioFormat::kOgg)) {
    // 5512 is the frame count of the whole tone.ogg, so a clip made from half of it may not claim
    // more.
    EXPECT_LE(clip->samples(), 5512);
    clip->preload();
    EXPECT_EQ(clip->pcm()->frames, clip->samples());
  } else {
    EXPECT_TRUE(log.contains(LogLevel::Error, "half"));
  }
}

// kill() ends the clip's life while the shared pointer still owns the object, so holders can ask
// the clip or its life token.
TEST(AudioClip, KilledClipsReadDead) {
  const auto clip = make_silence("clip", 0.1, 8000, 1);
  EXPECT_TRUE(clip->is_alive());
  clip->kill();
  EXPECT_FALSE(clip->is_alive());
  EXPECT_FALSE(is_alive(clip->life_token()));
}

}  // namespace
}  // namespace engine
