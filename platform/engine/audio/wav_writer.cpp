/*
 * Builds a complete WAV file in memory from a clip's samples, then hands the bytes to the file
 * system. Sizes are worked out before anything is written, so the header needs no patching
 * afterwards.
 */
#include "engine/audio/wav_writer.hpp"

#include <string_view>

#include <fmt/format.h>

#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

// RIFF header 12, format chunk 24 and data chunk header 8.
constexpr std::uint32_t kHeaderBytes = 44;

void put_u16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Low half first gives little-endian order: 0x12345678 is stored as 78 56 34 12.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put_u16(out, value & 0xFFFF);
  put_u16(out, value >> 16);
}

void put_tag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

std::vector<std::uint8_t> encode_wav(AudioClip& clip) {
  clip.preload();
  const auto channels = static_cast<std::uint32_t>(clip.channels());
  const auto rate = static_cast<std::uint32_t>(clip.frequency());
  // 1000 samples per channel in stereo make 1000 * 2 * 2 = 4000 bytes.
  const auto data_bytes = static_cast<std::uint32_t>(clip.samples()) * channels * 2u;
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + data_bytes);
  put_tag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 36 + 4000 = 4036 for a file of 4044
  // bytes.
  put_u32(out, kHeaderBytes - 8 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);
  put_u16(out, 1);  // integer PCM
  put_u16(out, channels);
  put_u32(out, rate);
  put_u32(out, rate * channels * 2u);
  put_u16(out, channels * 2u);
  put_u16(out, 16);
  put_tag(out, "data");
  put_u32(out, data_bytes);
  const auto& samples = clip.pcm()->samples;
  // Missing samples are written as silence and surplus ones left out, so the data matches the size
  // already declared.
  for (std::uint32_t i = 0; i < data_bytes / 2u; ++i) {
    put_u16(out, static_cast<std::uint16_t>(i < samples.size() ? samples[i] : 0));
  }
  return out;
}

bool write_wav(AudioClip& clip, const std::string& path) {
  std::string error;
  if (fs::write_bytes(path, encode_wav(clip), &error)) return true;
  log_error(fmt::format("Audio clip '{}' could not be written: {}", clip.name(), error));
  return false;
}

}  // namespace engine
