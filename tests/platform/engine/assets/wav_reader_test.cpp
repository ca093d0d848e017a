/*
 * Builds small WAV files in memory and checks what the audio reader makes of them. A WavFields
 * value describes one file, build_wav turns it into bytes, and the tests pass those bytes to
 * read_audio_info, which reports the header facts, or to decode_audio, which yields the samples.
 * The tables cover accepted formats, refused headers and files shorter than they declare. Reading
 * the info and decoding must agree on whether a file is acceptable.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/assets/audio_decoder.hpp"

namespace engine {
namespace {

// Builds RIFF/WAVE bytes field by field, so each case can bend one part.
struct WavFields {
  // Format tag as stored in the fmt chunk: 1 is integer PCM and 3 is IEEE float. With extensible
  // set, it moves into the subformat instead.
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t frequency = 44100;
  std::uint16_t bits = 16;
  bool extensible = false;
  bool extra_chunk_before_data = false;
  std::vector<std::uint8_t> data = {};
  // Overrides the size written in the data chunk header, so a file can promise more bytes than it
  // holds. When unset, the real size of data is written.
  std::optional<std::uint32_t> declared_data_size = std::nullopt;
  // Final length of the file in bytes, applied after everything is written, so the size fields
  // still describe the uncut file.
  std::optional<std::size_t> cut_to = std::nullopt;
};

// Writes the low 16 bits in little-endian order, as WAV requires. Higher bits of value are
// dropped, which lets put_u32 and build_wav pass wider integers.
void put_u16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put_u16(out, value & 0xFFFF);
  put_u16(out, value >> 16);
}

void put_tag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

std::vector<std::uint8_t> build_wav(const WavFields& fields) {
  std::vector<std::uint8_t> out;
  put_tag(out, "RIFF");
  put_u32(out, 0);  // readers must not rely on the RIFF size
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  // A plain fmt body has 16 bytes. The extensible one adds a 2-byte extension size and 22 bytes of
  // extension, which makes 40.
  put_u32(out, fields.extensible ? 40 : 16);
  // 0xFFFE marks the extensible layout, where a reader has to take the real tag from the subformat
  // further on.
  put_u16(out, fields.extensible ? 0xFFFE : fields.tag);
  put_u16(out, fields.channels);
  put_u32(out, fields.frequency);
  // Bytes per frame over all channels: 2 channels of 16 bits give 2 * 16 / 8 = 4. The byte rate
  // below is this times the frequency.
  const std::uint32_t block_align = fields.channels * fields.bits / 8u;
  put_u32(out, fields.frequency * block_align);
  put_u16(out, block_align);
  put_u16(out, fields.bits);
  if (fields.extensible) {
    // The extension holds 2 bytes of valid bits, a 4-byte speaker mask and a 16-byte subformat, 22
    // in total.
    put_u16(out, 22);
    put_u16(out, fields.bits);
    // Speaker mask: 3 is front left plus front right, 4 is front centre.
    put_u32(out, fields.channels == 2 ? 3 : 4);
    // The tag fills the first two bytes of the subformat, and the 14 fixed bytes after it complete
    // the 16.
    put_u16(out, fields.tag);
    for (std::uint8_t byte : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}) {
      out.push_back(byte);
    }
  }
  if (fields.extra_chunk_before_data) {
    put_tag(out, "LIST");
    put_u32(out, 3);  // odd size: followed by one pad byte
    out.insert(out.end(), {'a', 'b', 'c', 0});
  }
  put_tag(out, "data");
  put_u32(out, fields.declared_data_size.value_or(static_cast<std::uint32_t>(fields.data.size())));
  out.insert(out.end(), fields.data.begin(), fields.data.end());
  if (fields.cut_to) out.resize(*fields.cut_to);
  return out;
}

// Copies the bit pattern of each float through memcpy, so a NaN also reaches the file, and put_u32
// fixes the byte order whatever the host uses.
std::vector<std::uint8_t> floats_as_bytes(std::initializer_list<float> values) {
  std::vector<std::uint8_t> out;
  for (float value : values) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    put_u32(out, raw);
  }
  return out;
}

// The expected sample_count is in frames: data bytes divided by block align. Nine bytes of 24-bit
// mono are 9 / 3 = 3 frames, and 3 / 48000 s is 0.0000625 s. For the cuts, the fmt body starts at
// byte 20, so 30 ends inside it and 36 ends right after it.
TEST(WavReader, HeaderTable) {
  const std::vector<std::uint8_t> eight_bytes(8, 0);
  const struct {
    const char* name;
    WavFields fields;
    std::optional<AudioClipInfo> expected;
  } cases[] = {
      {"8-bit mono", {.frequency = 8000, .bits = 8, .data = eight_bytes}, AudioClipInfo{0.001, 8000, 1, 8}},
      {"16-bit stereo", {.channels = 2, .frequency = 16000, .data = eight_bytes}, AudioClipInfo{0.000125, 16000, 2, 2}},
      {"24-bit mono", {.frequency = 48000, .bits = 24, .data = std::vector<std::uint8_t>(9, 0)},
       AudioClipInfo{0.0000625, 48000, 1, 3}},
      {"32-bit int mono", {.frequency = 8000, .bits = 32, .data = eight_bytes}, AudioClipInfo{0.00025, 8000, 1, 2}},
      {"float stereo", {.tag = 3, .channels = 2, .frequency = 8000, .bits = 32, .data = eight_bytes},
       AudioClipInfo{0.000125, 8000, 2, 1}},
      {"extensible 16-bit stereo", {.channels = 2, .frequency = 8000, .extensible = true, .data = eight_bytes},
       AudioClipInfo{0.00025, 8000, 2, 2}},
      {"extensible float", {.tag = 3, .frequency = 8000, .bits = 32, .extensible = true, .data = eight_bytes},
       AudioClipInfo{0.00025, 8000, 1, 2}},
      {"extra chunk before data", {.frequency = 8000, .extra_chunk_before_data = true, .data = eight_bytes},
       AudioClipInfo{0.0005, 8000, 1, 4}},
      {"body shorter than declared keeps the declared length",
       {.frequency = 8000, .data = eight_bytes, .declared_data_size = 16000}, AudioClipInfo{1.0, 8000, 1, 8000}},
      {"cut inside the fmt chunk", {.data = eight_bytes, .cut_to = 30}, std::nullopt},
      {"cut before the data chunk", {.data = eight_bytes, .cut_to = 36}, std::nullopt},
      {"unsupported bit depth", {.bits = 12, .data = eight_bytes}, std::nullopt},
      {"64-bit float", {.tag = 3, .bits = 64, .data = eight_bytes}, std::nullopt},
      {"compressed format tag", {.tag = 2, .data = eight_bytes}, std::nullopt},
      {"no channels", {.channels = 0, .data = eight_bytes}, std::nullopt},
      {"three channels", {.channels = 3, .data = std::vector<std::uint8_t>(12, 0)}, std::nullopt},
      {"frequency too low", {.frequency = 4000, .data = eight_bytes}, std::nullopt},
      {"frequency too high", {.frequency = 384000, .data = eight_bytes}, std::nullopt},
      // Declares 31 minutes: rejected from the header alone, before any allocation.
      {"longer than 30 minutes", {.frequency = 8000, .data = eight_bytes, .declared_data_size = 31 * 60 * 8000 * 2},
       std::nullopt},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto info = read_audio_info(build_wav(c.fields), AudioFormat::kWav, &error);
    if (!c.expected) {
      EXPECT_FALSE(info) << c.name;
      EXPECT_FALSE(error.empty()) << c.name;
      // A refused file has no info, so the field checks below must be skipped.
      continue;
    }
    ASSERT_TRUE(info) << c.name << ": " << error;
    EXPECT_EQ(info->frequency, c.expected->frequency) << c.name;
    EXPECT_EQ(info->channels, c.expected->channels) << c.name;
    EXPECT_EQ(info->sample_count, c.expected->sample_count) << c.name;
    EXPECT_DOUBLE_EQ(info->length_seconds, c.expected->length_seconds) << c.name;
  }
}

// Both the leading RIFF tag and the WAVE form type must match. Empty input has to fail in the same
// way, with an error text, and decoding must refuse whatever the header read refuses.
TEST(WavReader, NonWavBytesGiveNothing) {
  const std::vector<std::uint8_t> not_riff = {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  const std::vector<std::uint8_t> riff_not_wave = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
  for (const auto& bytes : {std::vector<std::uint8_t>{}, not_riff, riff_not_wave}) {
    std::string error;
    EXPECT_FALSE(read_audio_info(bytes, AudioFormat::kWav, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(decode_audio(bytes, AudioFormat::kWav));
  }
}

// The whole file is 96 bytes long and its data body starts at byte 80. A prefix that is accepted
// must still report the 4 declared frames, since 16 bytes / 4 per frame = 4, and decode to 4 * 2 =
// 8 floats, however much of the body is there.
TEST(WavReader, EveryPrefixOfAFileIsHandledWithinBounds) {
  const auto full = build_wav({.channels = 2, .frequency = 8000, .extensible = true,
                               .extra_chunk_before_data = true, .data = std::vector<std::uint8_t>(16, 0x40)});
  for (std::size_t size = 0; size <= full.size(); ++size) {
    const std::span<const std::uint8_t> prefix(full.data(), size);
    const auto info = read_audio_info(prefix, AudioFormat::kWav);
    const auto audio = decode_audio(prefix, AudioFormat::kWav);
    EXPECT_EQ(info.has_value(), audio.has_value()) << size;
    if (info) {
      EXPECT_EQ(info->sample_count, 4) << size;
      EXPECT_EQ(audio->samples.size(), 8u) << size;
    }
  }
}

// Integers are divided by half their range: 8-bit samples are unsigned around 128, so 255 becomes
// 127 / 128, and the 16-bit value 0x4000 becomes 16384 / 32768 = 0.5. Floats are clamped to -1..1.
// In the last row 8 declared bytes make 4 frames, but the 3 bytes present hold one complete
// sample, so the other three frames are 0.
TEST(WavReader, DecodesEachSampleFormatToUnitFloats) {
  const struct {
    const char* name;
    WavFields fields;
    std::vector<float> expected;
  } cases[] = {
      {"8-bit unsigned", {.frequency = 8000, .bits = 8, .data = {0, 128, 255}}, {-1.0f, 0.0f, 127.0f / 128.0f}},
      {"16-bit stereo interleaved", {.channels = 2, .frequency = 8000, .data = {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x40, 0x00, 0x00}},
       {-1.0f, 32767.0f / 32768.0f, 0.5f, 0.0f}},
      {"24-bit signed", {.frequency = 8000, .bits = 24, .data = {0x00, 0x00, 0x80, 0x00, 0x00, 0xC0, 0xFF, 0xFF, 0x7F}},
       {-1.0f, -0.5f, 8388607.0f / 8388608.0f}},
      {"32-bit signed", {.frequency = 8000, .bits = 32, .data = {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40}},
       {-1.0f, 0.5f}},
      {"float, clamped, NaN silenced", {.tag = 3, .frequency = 8000, .bits = 32,
                                        .data = floats_as_bytes({0.25f, 1.5f, -2.0f, std::numeric_limits<float>::quiet_NaN()})},
       {0.25f, 1.0f, -1.0f, 0.0f}},
      {"extensible 16-bit", {.frequency = 8000, .extensible = true, .data = {0x00, 0xC0}}, {-0.5f}},
      {"missing frames are silence", {.frequency = 8000, .data = {0x00, 0x40, 0x00}, .declared_data_size = 8},
       {0.5f, 0.0f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto audio = decode_audio(build_wav(c.fields), AudioFormat::kWav, &error);
    ASSERT_TRUE(audio) << c.name << ": " << error;
    EXPECT_EQ(audio->frequency, 8000) << c.name;
    EXPECT_EQ(audio->channels, c.fields.channels) << c.name;
    EXPECT_EQ(audio->samples, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace engine
