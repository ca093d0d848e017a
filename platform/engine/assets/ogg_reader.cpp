/*
 * Reads Ogg Vorbis data from memory through libvorbisfile. Callbacks present the byte span as a
 * seekable file, and a stream object ties that source to the decoder's lifetime. Reading the
 * header and decoding the body each open their own stream, so neither depends on the other's
 * position. Decoding fills a buffer the caller has already sized.
 */
#include "engine/assets/ogg_reader.hpp"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include "engine/assets/decode_error.hpp"

namespace engine::ogg {

namespace {

// The bytes as libvorbisfile's seekable data source.
struct MemorySource {
  // Not owned: the caller's bytes must outlive the stream.
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;

  static std::size_t read(void* out, std::size_t size, std::size_t count, void* self) {
    auto& source = *static_cast<MemorySource*>(self);
    if (size == 0) return 0;
    // Only whole items are copied: with 10 bytes left and a size of 4, two items (8 bytes) are
    // read. The position never passes the end, so the subtraction cannot wrap.
    const std::size_t items = std::min(count, (source.bytes.size() - source.position) / size);
    if (items == 0) return 0;
    std::memcpy(out, source.bytes.data() + source.position, items * size);
    source.position += items * size;
    return items;
  }

  static int seek(void* self, ogg_int64_t offset, int whence) {
    auto& source = *static_cast<MemorySource*>(self);
    const ogg_int64_t size = static_cast<ogg_int64_t>(source.bytes.size());
    const ogg_int64_t base = whence == SEEK_CUR ? static_cast<ogg_int64_t>(source.position)
                             : whence == SEEK_END ? size
                                                  : 0;
    // Checked before adding, so a huge offset cannot overflow. At position 40 of 100, SEEK_CUR
    // accepts -40 to 60; landing exactly on the end is allowed.
    if (offset < -base || offset > size - base) return -1;
    source.position = static_cast<std::size_t>(base + offset);
    return 0;
  }

  static long tell(void* self) { return static_cast<long>(static_cast<MemorySource*>(self)->position); }
};

// The close callback is null because the source owns nothing that needs closing.
constexpr ov_callbacks kMemoryCallbacks{&MemorySource::read, &MemorySource::seek, nullptr, &MemorySource::tell};

// An open stream over the bytes; one logical stream only, since a clip is one
// format throughout. It stays where it was made: the decoder keeps a pointer
// to its source.
class VorbisStream {
  // Lets std::make_unique call the public constructor while keeping open() the only way in: Key is
  // private, and its explicit constructor stops callers from passing {} instead.
  struct Key {
    explicit Key() = default;
  };

 public:
  VorbisStream(Key, std::span<const std::uint8_t> bytes) : source_{bytes} {}

  static std::unique_ptr<VorbisStream> open(std::span<const std::uint8_t> bytes, std::string* error) {
    auto stream = std::make_unique<VorbisStream>(Key{}, bytes);
    const int code = ov_open_callbacks(&stream->source_, &stream->file_, nullptr, 0, kMemoryCallbacks);
    if (code != 0) {
      report_decode_error(error, fmt::format("not a readable Ogg Vorbis stream (error {})", code));
      return nullptr;
    }
    // Set before the stream count check, so that a rejected file is still cleared by the
    // destructor. After a failed open it stays false and ov_clear is not called.
    stream->opened_ = true;
    if (ov_streams(&stream->file_) != 1) {
      report_decode_error(error, "Ogg Vorbis file holds several logical streams");
      return nullptr;
    }
    return stream;
  }

  ~VorbisStream() {
    if (opened_) ov_clear(&file_);
  }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  OggVorbis_File* get() { return &file_; }

 private:
  MemorySource source_;
  OggVorbis_File file_{};
  bool opened_ = false;
};

}  // namespace

std::optional<AudioClipInfo> read_info(std::span<const std::uint8_t> bytes, std::string* error) {
  const auto vorbis = VorbisStream::open(bytes, error);
  if (!vorbis) return std::nullopt;
  const vorbis_info* info = ov_info(vorbis->get(), -1);
  const ogg_int64_t frames = ov_pcm_total(vorbis->get(), -1);
  // ov_pcm_total gives a negative code when the length cannot be told; a stream with zero frames
  // is refused as well.
  if (info == nullptr || frames <= 0) {
    report_decode_error(error, "Ogg Vorbis stream length unknown (no final page)");
    return std::nullopt;
  }
  // The rate is a long, so it is capped before the narrowing cast.
  return AudioClipInfo::from_counts(static_cast<int>(std::min<long>(info->rate, INT_MAX)), info->channels, frames);
}

bool decode_into(std::span<const std::uint8_t> bytes, std::span<float> samples, std::string* error) {
  const auto vorbis = VorbisStream::open(bytes, error);
  if (!vorbis) return false;
  const int channels = ov_info(vorbis->get(), -1)->channels;
  // Counts whole frames only; the buffer's size, not the stream's length, limits the decoding.
  const std::size_t room_frames = samples.size() / static_cast<std::size_t>(channels);
  std::size_t written = 0;
  while (written < room_frames) {
    float** pcm = nullptr;
    int section = 0;
    // A request is at most 4096 frames, which also fits int. The decoder may return fewer, so the
    // loop advances by what it really got.
    const int wanted = static_cast<int>(std::min<std::size_t>(room_frames - written, 4096));
    const long frames = ov_read_float(vorbis->get(), &pcm, wanted, &section);
    if (frames == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
    // Zero is the end of the stream and other negative codes are errors. Both stop the loop and
    // still count as success, leaving the rest of the buffer as the caller prepared it.
    if (frames <= 0) break;
    for (long frame = 0; frame < frames; ++frame) {
      for (int channel = 0; channel < channels; ++channel) {
        // The decoder gives one array per channel, and the output interleaves them: in stereo,
        // with 4096 frames written, frame 2 of channel 1 goes to index 4098 * 2 + 1 = 8197.
        samples[(written + frame) * channels + channel] = std::clamp(pcm[channel][frame], -1.0f, 1.0f);
      }
    }
    written += static_cast<std::size_t>(frames);
  }
  return true;
}

}  // namespace engine::ogg
