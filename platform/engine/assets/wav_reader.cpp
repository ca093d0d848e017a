/*
 * Reads RIFF/WAVE bytes in a single walk over the chunks, shared by both entry points: read_info
 * takes the counts from the resulting Layout, and decode_into converts the samples it points at to
 * floats. The fmt chunk has to come before the data chunk, since its frame size turns the data
 * size into a frame count. Lengths from the file go through ByteReader, which refuses to pass the
 * end of its span; reads dereferenced without a test rely on a size check made before them.
 * Nothing is kept between calls, so decode_into parses the bytes again.
 */
#include "engine/assets/wav_reader.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "engine/assets/decode_error.hpp"

namespace engine::wav {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kPlainFmtSize = 16;
constexpr std::size_t kExtensibleFmtSize = 40;
// Bytes 2..15 of every standard KSDATAFORMAT_SUBTYPE GUID; bytes 0..1 hold the format tag.
constexpr std::array<std::uint8_t, 14> kSubformatGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

enum class SampleKind { kUnsigned8, kSigned16, kSigned24, kSigned32, kFloat32 };

// parse_fmt returns this only with at least one channel and at least 8 bits per sample, so
// frame_bytes is above zero; parse and decode_into divide by it.
struct Format {
  SampleKind kind = SampleKind::kSigned16;
  int channels = 0;
  int frequency = 0;
  std::size_t frame_bytes = 0;
};

// `data` is a view into the caller's bytes, so a Layout must not outlive them. It can hold fewer
// frames than declared_frames when the file is cut short.
struct Layout {
  Format format;
  std::int64_t declared_frames = 0;
  std::span<const std::uint8_t> data;  // the part of the body present in the file
};

std::uint16_t u16_at(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

std::uint32_t u32_at(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
         (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

bool is_tag(std::span<const std::uint8_t> bytes, std::string_view tag) {
  return bytes.size() == tag.size() &&
         std::equal(tag.begin(), tag.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// Little-endian reads that never pass the end of the span.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // at_ moves only after take has checked the count, so it stays within the span and this
  // subtraction cannot wrap.
  std::size_t remaining() const { return bytes_.size() - at_; }

  // A refused take leaves the position where it was; parse counts on this when it stops at a chunk
  // that is cut short.
  std::optional<std::span<const std::uint8_t>> take(std::size_t count) {
    if (count > remaining()) return std::nullopt;
    auto part = bytes_.subspan(at_, count);
    at_ += count;
    return part;
  }
  bool skip(std::size_t count) { return take(count).has_value(); }

  std::optional<std::uint16_t> u16() {
    auto part = take(2);
    return part ? std::optional(u16_at(part->data())) : std::nullopt;
  }
  std::optional<std::uint32_t> u32() {
    auto part = take(4);
    return part ? std::optional(u32_at(part->data())) : std::nullopt;
  }
  // The tag's bytes are consumed even when they do not match, so this cannot be used to peek.
  bool tag_is(std::string_view tag) {
    auto part = take(tag.size());
    return part && is_tag(*part, tag);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

std::optional<SampleKind> sample_kind(std::uint16_t tag, std::uint16_t bits) {
  if (tag == kFormatPcm) {
    switch (bits) {
      case 8: return SampleKind::kUnsigned8;
      case 16: return SampleKind::kSigned16;
      case 24: return SampleKind::kSigned24;
      case 32: return SampleKind::kSigned32;
      default: return std::nullopt;
    }
  }
  if (tag == kFormatFloat && bits == 32) return SampleKind::kFloat32;
  return std::nullopt;
}

// The real format tag: extensible files carry it in their subformat GUID.
std::optional<std::uint16_t> effective_tag(std::uint16_t tag, ByteReader& fmt_body, std::string* error) {
  if (tag != kFormatExtensible) return tag;
  // fmt_body must already stand after the 16 plain bytes. The 24 bytes required here cover the
  // reads below exactly: 8 skipped, 2 for the tag and 14 for the rest of the GUID.
  if (fmt_body.remaining() < kExtensibleFmtSize - kPlainFmtSize) {
    report_decode_error(error, "WAV extensible fmt chunk too short");
    return std::nullopt;
  }
  fmt_body.skip(8);  // cbSize, valid bits per sample, channel mask
  const std::uint16_t subformat = *fmt_body.u16();
  const auto guid_tail = *fmt_body.take(kSubformatGuidTail.size());
  if (!std::equal(guid_tail.begin(), guid_tail.end(), kSubformatGuidTail.begin())) {
    report_decode_error(error, "WAV extensible subformat is not PCM or float");
    return std::nullopt;
  }
  return subformat;
}

std::optional<Format> parse_fmt(std::span<const std::uint8_t> body, std::string* error) {
  if (body.size() < kPlainFmtSize) {
    report_decode_error(error, fmt::format("WAV fmt chunk too short ({} bytes)", body.size()));
    return std::nullopt;
  }
  // The 16 bytes checked above are what the plain fields take (2 + 2 + 4 + 4 + 2 + 2), so these
  // reads cannot come back empty. The reader then stands where effective_tag expects it.
  ByteReader reader(body);
  const std::uint16_t tag = *reader.u16();
  const std::uint16_t channels = *reader.u16();
  const std::uint32_t frequency = *reader.u32();
  reader.skip(4);  // byte rate
  const std::uint16_t block_align = *reader.u16();
  const std::uint16_t bits = *reader.u16();
  const auto real_tag = effective_tag(tag, reader, error);
  if (!real_tag) return std::nullopt;
  const auto kind = sample_kind(*real_tag, bits);
  if (!kind) {
    report_decode_error(error, fmt::format("unsupported WAV sample format (tag {}, {} bits)", *real_tag, bits));
    return std::nullopt;
  }
  // Stereo at 16 bits gives 2 x 2 = 4 bytes, and the file's block align must agree, because
  // decode_into steps through the body by this size.
  const std::size_t frame_bytes = static_cast<std::size_t>(channels) * (bits / 8);
  if (channels == 0 || block_align != frame_bytes) {
    report_decode_error(error, fmt::format("inconsistent WAV format ({} channels, {} bits, block align {})",
                                           channels, bits, block_align));
    return std::nullopt;
  }
  if (frequency > static_cast<std::uint32_t>(INT_MAX)) {
    report_decode_error(error, fmt::format("unsupported frequency {} Hz", frequency));
    return std::nullopt;
  }
  return Format{*kind, channels, static_cast<int>(frequency), frame_bytes};
}

std::optional<Layout> parse(std::span<const std::uint8_t> bytes, std::string* error) {
  ByteReader reader(bytes);
  // The size field after RIFF is skipped unread; the walk is bounded by the bytes at hand instead.
  if (!reader.tag_is("RIFF") || !reader.skip(4) || !reader.tag_is("WAVE")) {
    report_decode_error(error, "not a RIFF/WAVE file");
    return std::nullopt;
  }
  std::optional<Format> format;
  // Eight bytes are a chunk's id and size, so both reads below succeed. Fewer left over end the
  // walk.
  while (reader.remaining() >= 8) {
    const auto id = *reader.take(4);
    const std::uint32_t size = *reader.u32();
    if (is_tag(id, "data")) {
      if (!format) {
        report_decode_error(error, "WAV data chunk before the fmt chunk");
        return std::nullopt;
      }
      // The frame count uses the declared size and the span what is really there: a declared 400
      // bytes of 16-bit stereo is 100 frames, even if only 40 bytes, or 10 frames, are present.
      // The walk ends at the first data chunk.
      const auto present = *reader.take(std::min<std::size_t>(size, reader.remaining()));
      return Layout{*format, static_cast<std::int64_t>(size / format->frame_bytes), present};
    }
    if (is_tag(id, "fmt ")) {
      const auto body = reader.take(size);
      if (!body) break;
      format = parse_fmt(*body, error);
      if (!format) return std::nullopt;
    } else if (!reader.skip(size)) {
      break;
    }
    // The result is ignored because a last chunk may lack its padding byte; the loop condition
    // then ends the walk.
    if (size % 2 != 0) reader.skip(1);  // chunks are padded to even sizes
  }
  report_decode_error(error, format ? "WAV file has no data chunk" : "WAV file has no complete fmt chunk");
  return std::nullopt;
}

float read_sample(const std::uint8_t* at, SampleKind kind) {
  switch (kind) {
    case SampleKind::kUnsigned8:
      // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 becomes about
      // 0.992.
      return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
    case SampleKind::kSigned16:
      return static_cast<float>(static_cast<std::int16_t>(u16_at(at))) / 32768.0f;
    case SampleKind::kSigned24: {
      // Placed in the top three bytes, then shifted back down with its sign.
      const auto raw = (static_cast<std::uint32_t>(at[0]) << 8) | (static_cast<std::uint32_t>(at[1]) << 16) |
                       (static_cast<std::uint32_t>(at[2]) << 24);
      // Bytes 00 00 80 become 0x80000000, which shifts down to -8388608 and so gives -1.
      return static_cast<float>(static_cast<std::int32_t>(raw) >> 8) / 8388608.0f;
    }
    case SampleKind::kSigned32:
      return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(u32_at(at))) / 2147483648.0);
    case SampleKind::kFloat32: {
      const std::uint32_t raw = u32_at(at);
      float value = 0.0f;
      // The bits are copied as they are, so values beyond -1..1 and NaN reach the caller
      // unchanged.
      std::memcpy(&value, &raw, sizeof value);
      return value;
    }
  }
  return 0.0f;
}

}  // namespace

std::optional<AudioClipInfo> read_info(std::span<const std::uint8_t> bytes, std::string* error) {
  const auto layout = parse(bytes, error);
  if (!layout) return std::nullopt;
  return AudioClipInfo::from_counts(layout->format.frequency, layout->format.channels, layout->declared_frames);
}

bool decode_into(std::span<const std::uint8_t> bytes, std::span<float> samples, std::string* error) {
  const auto layout = parse(bytes, error);
  if (!layout) return false;
  const Format& format = layout->format;
  const auto channels = static_cast<std::size_t>(format.channels);
  const std::size_t sample_bytes = format.frame_bytes / channels;
  // The division drops a frame that is cut off: 11 bytes at 4 per frame give 2 frames.
  const std::size_t present_frames = layout->data.size() / format.frame_bytes;
  // The smaller count bounds both sides: no write past `samples` and no read past the body.
  const std::size_t count = std::min(samples.size(), present_frames * channels);
  for (std::size_t i = 0; i < count; ++i) {
    samples[i] = read_sample(layout->data.data() + i * sample_bytes, format.kind);
  }
  return true;
}

}  // namespace engine::wav
