/*
 * Checks reading and decoding of Ogg data against a short stereo tone whose length and loudness
 * are known. read_audio_info gives the header's facts and decode_audio the samples, and the two
 * must agree on the same bytes. Damaged input is made in memory from filler bytes and from
 * shortened copies of the tone.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/assets/audio_decoder.hpp"
#include "platform/engine/assets/fixture_file.hpp"

namespace engine {
namespace {

// tone.ogg: 5512 frames of a 440 Hz sine at 22050 Hz, left peak 0.8, right 0.4.
constexpr std::int64_t kToneFrames = 5512;

TEST(OggReader, ReadsTheHeaderWithoutDecoding) {
  const auto bytes = testing_support::read_asset_fixture("tone.ogg");
  ASSERT_FALSE(bytes.empty());
  std::string error;
  const auto info = read_audio_info(bytes, AudioFormat::kOgg, &error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->frequency, 22050);
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->sample_count, kToneFrames);
  EXPECT_DOUBLE_EQ(info->length_seconds, kToneFrames / 22050.0);
  EXPECT_EQ(read_audio_info(bytes, AudioFormat::kUnknown), info);  // found by its magic bytes
}

TEST(OggReader, DecodesInterleavedChannels) {
  const auto audio = decode_audio(testing_support::read_asset_fixture("tone.ogg"), AudioFormat::kOgg);
  ASSERT_TRUE(audio);
  // One float per channel and frame: 5512 * 2 = 11024.
  ASSERT_EQ(audio->samples.size(), static_cast<std::size_t>(kToneFrames) * 2);
  float left_peak = 0.0f;
  float right_peak = 0.0f;
  // Even indexes are left and odd ones right. The size checked above is even, so i + 1 stays in
  // range.
  for (std::size_t i = 0; i < audio->samples.size(); i += 2) {
    left_peak = std::max(left_peak, std::abs(audio->samples[i]));
    right_peak = std::max(right_peak, std::abs(audio->samples[i + 1]));
  }
  // The compression is lossy, so the peaks are only close. A tolerance of 0.1 is still well below
  // the gap of 0.4 between the channels, so swapped channels would fail.
  EXPECT_NEAR(left_peak, 0.8f, 0.1f);
  EXPECT_NEAR(right_peak, 0.4f, 0.1f);
}

TEST(OggReader, DamagedStreamsFailOrStayWithinTheirHeader) {
  const auto full = testing_support::read_asset_fixture("tone.ogg");
  ASSERT_FALSE(full.empty());
  std::vector<std::uint8_t> garbage = {'O', 'g', 'g', 'S'};
  // Keeps the four magic bytes and fills up to 200 with 0x5A, so the data looks like Ogg at its
  // start but holds no valid page.
  garbage.resize(200, 0x5A);
  std::string error;
  EXPECT_FALSE(read_audio_info(garbage, AudioFormat::kOgg, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(decode_audio(garbage, AudioFormat::kOgg));

  // Cuts at 0, 97, 194 and so on, which covers empty input as well as breaks at many points of the
  // stream.
  for (std::size_t size = 0; size < full.size(); size += 97) {
    const std::span<const std::uint8_t> prefix(full.data(), size);
    const auto info = read_audio_info(prefix, AudioFormat::kOgg);
    const auto audio = decode_audio(prefix, AudioFormat::kOgg);
    // A cut stream may fail or give a shorter sound, but both functions must make the same choice.
    // When they succeed, the decoded size must match the frame count from the header call, so a
    // caller can rely on that count.
    ASSERT_EQ(info.has_value(), audio.has_value()) << size;
    if (info) {
      EXPECT_LE(info->sample_count, kToneFrames) << size;
      EXPECT_EQ(audio->samples.size(), static_cast<std::size_t>(info->sample_count) * 2) << size;
    }
  }
}

}  // namespace
}  // namespace engine
