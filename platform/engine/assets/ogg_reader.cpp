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

// stb_vorbis works inside an arena we hand it: it never calls malloc, so a
// malformed setup header can neither leak (its error paths skip some frees)
// nor make it allocate without bound. Real files need about 0.2 MB.
constexpr std::size_t kFirstArenaBytes = std::size_t{512} << 10;
constexpr std::size_t kMaxArenaBytes = std::size_t{8} << 20;

struct VorbisClose {
  void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

class VorbisStream {
 public:
  static std::optional<VorbisStream> open(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
      report_decode_error(error, fmt::format("Ogg data too large ({} bytes)", bytes.size()));
      return std::nullopt;
    }
    int code = VORBIS_outofmem;
    for (std::size_t arena_bytes = kFirstArenaBytes; arena_bytes <= kMaxArenaBytes && code == VORBIS_outofmem;
         arena_bytes *= 4) {
      VorbisStream stream(arena_bytes);
      stb_vorbis_alloc alloc{stream.arena_.get(), static_cast<int>(arena_bytes)};
      stream.handle_.reset(stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, &alloc));
      if (stream.handle_) return stream;
    }
    report_decode_error(error, code == VORBIS_outofmem
                                   ? std::string("Ogg Vorbis setup needs too much memory")
                                   : fmt::format("not a readable Ogg Vorbis stream (error {})", code));
    return std::nullopt;
  }

  stb_vorbis* get() const { return handle_.get(); }

 private:
  explicit VorbisStream(std::size_t arena_bytes) : arena_(std::make_unique_for_overwrite<char[]>(arena_bytes)) {}

  std::unique_ptr<char[]> arena_;
  std::unique_ptr<stb_vorbis, VorbisClose> handle_;  // lives in arena_, so declared after it
};

}  // namespace

std::optional<AudioClipInfo> read_info(std::span<const std::uint8_t> bytes, std::string* error) {
  const auto vorbis = VorbisStream::open(bytes, error);
  if (!vorbis) return std::nullopt;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis->get());
  const unsigned int frames = stb_vorbis_stream_length_in_samples(vorbis->get());
  if (frames == 0) {
    report_decode_error(error, "Ogg Vorbis stream length unknown (no final page)");
    return std::nullopt;
  }
  const int frequency = static_cast<int>(std::min<unsigned int>(info.sample_rate, INT_MAX));
  return AudioClipInfo::from_counts(frequency, info.channels, frames);
}

bool decode_into(std::span<const std::uint8_t> bytes, std::span<float> samples, std::string* error) {
  const auto vorbis = VorbisStream::open(bytes, error);
  if (!vorbis) return false;
  const int channels = stb_vorbis_get_info(vorbis->get()).channels;
  std::size_t written = 0;
  while (written < samples.size()) {
    const int room = static_cast<int>(std::min<std::size_t>(samples.size() - written, INT_MAX));
    const int frames =
        stb_vorbis_get_samples_float_interleaved(vorbis->get(), channels, samples.data() + written, room);
    if (frames <= 0) break;
    written += static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  }
  return true;
}

}  // namespace engine::ogg
