#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.hpp"

namespace engine {

namespace {

constexpr float kSampleScale = 1.0f / 32768.0f;

// One frame's gain step; the last one may be up to half a step longer, so
// rounding in the running sum never leaves a remainder past the ramp time.
float ramp(float gain, float target) {
  const float difference = target - gain;
  if (std::abs(difference) < 1.5f * kGainStepPerFrame) return target;
  return gain + std::copysign(kGainStepPerFrame, difference);
}

// Linear interpolation of one channel between a frame and the next; past the
// last frame a looping clip continues at its start, others hold.
template <int Channels>
float sample_at(const MixVoice& voice, std::int64_t frame, float fraction, int channel) {
  std::int64_t next = frame + 1;
  if (next >= voice.frames) next = voice.loop ? 0 : frame;
  const float a = voice.samples[frame * Channels + channel];
  const float b = voice.samples[next * Channels + channel];
  return (a + (b - a) * fraction) * kSampleScale;
}

template <int Channels>
void render(MixVoice& voice, float target, double step, std::span<float> stereo_out) {
  const std::size_t frames_out = stereo_out.size() / 2;
  for (std::size_t i = 0; i < frames_out; ++i) {
    if (voice.samples != nullptr) {
      const auto frame = static_cast<std::int64_t>(voice.position);
      const auto fraction = static_cast<float>(voice.position - static_cast<double>(frame));
      const float left = sample_at<Channels>(voice, frame, fraction, 0);
      const float right = Channels == 1 ? left : sample_at<Channels>(voice, frame, fraction, 1);
      stereo_out[2 * i] += voice.gain * left;
      stereo_out[2 * i + 1] += voice.gain * right;
    }
    voice.gain = ramp(voice.gain, target);
    if (!advance_position(voice.position, step, voice.frames, voice.loop)) {
      voice.playing = false;
      return;
    }
  }
}

}  // namespace

void mix_voice_into(MixVoice& voice, const MixListener& listener, std::span<float> stereo_out) noexcept {
  if (!voice_moves(voice, listener)) return;
  const float target = voice.volume * listener.volume;
  if (!voice.gain_set) {
    voice.gain = target;
    voice.gain_set = true;
  }
  const double step = voice.rate / kOutputRate * voice.pitch;
  if (voice.channels == 2) {
    render<2>(voice, target, step, stereo_out);
  } else {
    render<1>(voice, target, step, stereo_out);
  }
}

void clamp_mix(std::span<float> stereo_out) noexcept {
  for (float& sample : stereo_out) sample = std::clamp(sample, -1.0f, 1.0f);
}

void mix_voices(std::span<MixVoice> voices, const MixListener& listener, std::span<float> stereo_out) noexcept {
  std::fill(stereo_out.begin(), stereo_out.end(), 0.0f);
  for (MixVoice& voice : voices) mix_voice_into(voice, listener, stereo_out);
  clamp_mix(stereo_out);
}

}  // namespace engine
