/*
 * Checks how the format of a sound file is chosen from its path and its first bytes. A known
 * suffix decides, and the bytes are consulted when the path has none. Data that neither identifies
 * must fail in the reader and the decoder alike.
 */
#include "engine/assets/audio_format.hpp"

#include <string_view>

#include <gtest/gtest.h>

#include "engine/assets/audio_decoder.hpp"

namespace engine {
namespace {

using namespace std::string_view_literals;

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

TEST(AudioFormat, SuffixDecidesAndMagicBytesStandIn) {
  // The sv suffix keeps the full length, zero bytes included; as a plain C string the text would
  // end at the first \0 and lose WAVE.
  const auto wav_magic = bytes_of("RIFF\x10\0\0\0WAVEfmt "sv);
  const auto ogg_magic = bytes_of("OggS\0\x02"sv);
  // "music.Ogg" stays kOgg although its bytes are those of a WAV. The path "wav" has no dot and so
  // no suffix, and RIFF followed by AVI is not enough to make it a WAV.
  const struct {
    std::string_view path;
    std::vector<std::uint8_t> bytes;
    AudioFormat expected;
  } cases[] = {
      {"Sounds/ding.wav", {}, AudioFormat::kWav},
      {"Sounds/DING.WAV", {}, AudioFormat::kWav},
      {"music.Ogg", wav_magic, AudioFormat::kOgg},
      {"blob", wav_magic, AudioFormat::kWav},
      {"blob", ogg_magic, AudioFormat::kOgg},
      {"wav", bytes_of("RIFF\0\0\0\0AVI "sv), AudioFormat::kUnknown},
      {"ding.mp3", bytes_of("ID3"), AudioFormat::kUnknown},
      {"", {}, AudioFormat::kUnknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(detect_audio_format(c.path, c.bytes), c.expected) << c.path;
  }
}

TEST(AudioFormat, UnknownFormatWithUnknownMagicFailsWithAReason) {
  std::string error;
  EXPECT_FALSE(read_audio_info(bytes_of("ID3\x04 some mp3"), AudioFormat::kUnknown, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(decode_audio(bytes_of("ID3\x04 some mp3"), AudioFormat::kUnknown));
}

}  // namespace
}  // namespace engine
