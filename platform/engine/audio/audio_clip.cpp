/*
 * Holds a clip first as encoded bytes and later as 16-bit PCM. from_file and from_bytes read only
 * the clip's info and keep the bytes; preload decodes them and sets pcm_. from_samples converts
 * its floats at once, so its clips start with pcm_ set and need no decoding.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/audio_decoder.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

std::int16_t to_pcm16(float sample) {
  // NaN is replaced first because clamp would let it through and lround has no defined result for
  // it. The scale is symmetric: -1 gives -32767, 1 gives 32767 and 0.5 gives 16384.
  const float clamped = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

// `channels` must be above zero and divide the sample count, or the frames and samples would
// disagree.
std::shared_ptr<const ClipPcm> make_pcm(int channels, std::span<const float> interleaved) {
  auto pcm = std::make_shared<ClipPcm>();
  pcm->channels = channels;
  pcm->frames = static_cast<std::int64_t>(interleaved.size()) / channels;
  pcm->samples.resize(interleaved.size());
  std::transform(interleaved.begin(), interleaved.end(), pcm->samples.begin(), to_pcm16);
  return pcm;
}

void log_load_failure(std::string_view name, std::string_view reason) {
  log_error(fmt::format("Audio clip '{}' could not be loaded: {}", name, reason));
}

}  // namespace

AudioClip::AudioClip(Passkey, std::string name, AudioClipInfo info, std::vector<std::uint8_t> encoded,
                     AudioFormat format)
    : info_(info), format_(format), encoded_(std::move(encoded)) {
  set_name(std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::from_bytes(std::string name, std::vector<std::uint8_t> bytes,
                                                 AudioFormat format, std::string* error) {
  if (format == AudioFormat::kUnknown) format = audio_format_from_magic(bytes);
  std::string reason;
  const auto info = read_audio_info(bytes, format, &reason);
  if (!info) {
    // The reason goes either to the caller or to the log, not to both.
    if (error) {
      *error = std::move(reason);
    } else {
      log_load_failure(name, reason);
    }
    return nullptr;
  }
  return std::make_shared<AudioClip>(Passkey{}, std::move(name), *info, std::move(bytes), format);
}

std::shared_ptr<AudioClip> AudioClip::from_file(const std::string& path) {
  std::string error;
  auto bytes = fs::read_bytes(path, &error);
  if (!bytes) {
    log_load_failure(fs::stem(path), error);
    return nullptr;
  }
  const AudioFormat format = detect_audio_format(path, *bytes);
  return from_bytes(fs::stem(path), std::move(*bytes), format);
}

std::shared_ptr<AudioClip> AudioClip::from_samples(std::string name, int frequency, int channels,
                                                   std::span<const float> interleaved) {
  // Whole frames only: 7 samples in 2 channels make 3 frames, and the seventh is left out below. A
  // channel count of zero or less gives no frames here instead of a division by zero, and the
  // limits are tested before make_pcm divides by it again.
  const auto frames = channels > 0 ? static_cast<std::int64_t>(interleaved.size()) / channels : 0;
  const auto info = AudioClipInfo::from_counts(frequency, channels, frames);
  if (auto violation = audio_limits_violation(info)) {
    log_load_failure(name, *violation);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(Passkey{}, std::move(name), info, std::vector<std::uint8_t>{},
                                          AudioFormat::kUnknown);
  clip->pcm_ = make_pcm(channels, interleaved.first(static_cast<std::size_t>(frames * channels)));
  return clip;
}

void AudioClip::preload() {
  // Makes repeated calls cheap, and covers clips made by from_samples, which have no encoded bytes
  // to decode.
  if (pcm_) return;
  std::string error;
  const auto decoded = decode_audio(encoded_, format_, &error);
  if (decoded) {
    pcm_ = make_pcm(info_.channels, decoded->samples);
  } else {
    log_warning(fmt::format("Audio clip '{}' plays as silence: {}", name(), error));
    auto silent = std::make_shared<ClipPcm>();
    silent->channels = info_.channels;
    silent->frames = info_.sample_count;  // no samples: the mixer reads silence
    // Storing the silent clip also stops later calls at the test above, so a broken clip is
    // decoded and warned about once.
    pcm_ = std::move(silent);
  }
  // Both branches have set pcm_ by now, so preload will not read the encoded bytes again.
  encoded_ = {};
}

}  // namespace engine
