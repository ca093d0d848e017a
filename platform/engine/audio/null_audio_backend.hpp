#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

// No device: the voices advance by each frame's unscaled dt inside the frame
// loop, so clip ends fall on exact, repeatable frames. In capture mode each
// frame also renders its share of whole output frames (the fraction carried
// to the next) and keeps them for inspection.
class NullAudioBackend final : public AudioBackend {
 public:
  enum class Mode { kPositionsOnly, kCapture };

  explicit NullAudioBackend(Mode mode = Mode::kPositionsOnly) : mode_(mode) {}

  bool renders() const override { return mode_ == Mode::kCapture; }
  void voice_changed(VoiceId, const VoiceState&, VoiceChange) override {}
  void voice_released(VoiceId) override {}
  void listener_changed(const MixListener&) override {}
  void sync(std::span<VoiceState> voices, const MixListener& listener, double dt) override;

  // Interleaved stereo at the output rate, everything rendered so far.
  std::span<const float> captured() const { return captured_; }
  void clear_capture() { captured_.clear(); }

 private:
  void render(std::span<VoiceState> voices, const MixListener& listener, double dt);

  Mode mode_;
  std::vector<float> captured_;
  double pending_frames_ = 0;  // output frames owed but not yet whole
};

}  // namespace engine
