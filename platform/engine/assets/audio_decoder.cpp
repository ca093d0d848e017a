/*
 * Routes audio bytes to the WAV or Ogg reader and applies the same limits to both. Decoding first
 * goes through the header path, so a clip is checked before its sample buffer is sized. The reader
 * then fills that buffer and a last pass brings the samples into range.
 */
#include "engine/assets/audio_decoder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/decode_error.hpp"
#include "engine/assets/ogg_reader.hpp"
#include "engine/assets/wav_reader.hpp"

namespace engine {

namespace {

AudioFormat resolve(AudioFormat format, std::span<const std::uint8_t> bytes) {
  return format != AudioFormat::kUnknown ? format : audio_format_from_magic(bytes);
}

void clamp_samples(std::vector<float>& samples) {
  // NaN is tested first because std::clamp would let it through; infinities end at -1 or 1.
  for (float& sample : samples) sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace

std::optional<AudioClipInfo> read_audio_info(std::span<const std::uint8_t> bytes, AudioFormat format,
                                             std::string* error) {
  std::optional<AudioClipInfo> info;
  switch (resolve(format, bytes)) {
    case AudioFormat::kWav: info = wav::read_info(bytes, error); break;
    case AudioFormat::kOgg: info = ogg::read_info(bytes, error); break;
    case AudioFormat::kUnknown: report_decode_error(error, "unknown audio format"); break;
  }
  // The reader or the unknown case has already had its chance to report a reason.
  if (!info) return std::nullopt;
  if (auto violation = audio_limits_violation(*info)) {
    report_decode_error(error, std::move(*violation));
    return std::nullopt;
  }
  return info;
}

std::optional<DecodedAudio> decode_audio(std::span<const std::uint8_t> bytes, AudioFormat format,
                                         std::string* error) {
  const AudioFormat resolved = resolve(format, bytes);
  const auto info = read_audio_info(bytes, resolved, error);
  if (!info) return std::nullopt;
  DecodedAudio audio{info->frequency, info->channels, {}};
  // resize() zero-fills, so frames the reader does not write stay silent. Two channels at 44100
  // frames need 88200 floats.
  audio.samples.resize(static_cast<std::size_t>(info->sample_count) * static_cast<std::size_t>(info->channels));
  // An unknown format has already failed in read_audio_info, so anything but WAV is Ogg here.
  const bool decoded = resolved == AudioFormat::kWav ? wav::decode_into(bytes, audio.samples, error)
                                                     : ogg::decode_into(bytes, audio.samples, error);
  if (!decoded) return std::nullopt;
  clamp_samples(audio.samples);
  return audio;
}

}  // namespace engine
