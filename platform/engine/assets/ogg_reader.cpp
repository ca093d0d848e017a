#include "engine/assets/ogg_reader.hpp"

#include <algorithm>
#include <climits>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#include <fmt/format.h>

#include "engine/assets/decode_error.hpp"

namespace engine::ogg {

namespace {

struct VorbisClose {
  void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};
using Vorbis = std::unique_ptr<stb_vorbis, VorbisClose>;

Vorbis open(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    report_decode_error(error, fmt::format("Ogg data too large ({} bytes)", bytes.size()));
    return nullptr;
  }
  int code = 0;
  Vorbis vorbis(stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr));
  if (!vorbis) report_decode_error(error, fmt::format("not a readable Ogg Vorbis stream (error {})", code));
  return vorbis;
}

}  // namespace

std::optional<AudioClipInfo> read_info(std::span<const std::uint8_t> bytes, std::string* error) {
  const Vorbis vorbis = open(bytes, error);
  if (!vorbis) return std::nullopt;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  const unsigned int frames = stb_vorbis_stream_length_in_samples(vorbis.get());
  if (frames == 0) {
    report_decode_error(error, "Ogg Vorbis stream length unknown (no final page)");
    return std::nullopt;
  }
  const int frequency = static_cast<int>(std::min<unsigned int>(info.sample_rate, INT_MAX));
  return AudioClipInfo::from_counts(frequency, info.channels, frames);
}

bool decode_into(std::span<const std::uint8_t> bytes, std::span<float> samples, std::string* error) {
  const Vorbis vorbis = open(bytes, error);
  if (!vorbis) return false;
  const int channels = stb_vorbis_get_info(vorbis.get()).channels;
  std::size_t written = 0;
  while (written < samples.size()) {
    const int room = static_cast<int>(std::min<std::size_t>(samples.size() - written, INT_MAX));
    const int frames =
        stb_vorbis_get_samples_float_interleaved(vorbis.get(), channels, samples.data() + written, room);
    if (frames <= 0) break;
    written += static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  }
  return true;
}

}  // namespace engine::ogg
