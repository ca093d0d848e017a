#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/mix_voice.hpp"
#include "engine/audio/voice_state.hpp"

namespace engine {

// What the audio thread last published about one voice: the sequence number
// of the last command it applied to it, its position and whether it plays.
struct VoiceReport {
  std::uint64_t seq = 0;
  double position = 0;
  bool playing = false;
};

// The audio thread's voices with a lock-free published report per voice.
// Each report is a sequence lock: the audio thread never waits, the main
// thread retries the rare read that overlapped a write.
class VoiceTable {
 public:
  explicit VoiceTable(std::size_t capacity);

  std::size_t capacity() const { return voices_.size(); }
  // Audio thread: the voices and, per voice, the last command applied to it.
  std::span<MixVoice> voices() { return voices_; }
  std::span<std::uint64_t> applied() { return applied_; }

  // Audio thread.
  void publish(VoiceId id, const VoiceReport& report) noexcept;
  // Main thread.
  VoiceReport read(VoiceId id) const noexcept;

 private:
  struct Slot {
    std::atomic<std::uint64_t> version{0};  // odd while being written
    std::atomic<std::uint64_t> seq{0};
    std::atomic<double> position{0};
    std::atomic<bool> playing{false};
  };

  std::vector<MixVoice> voices_;
  std::vector<std::uint64_t> applied_;
  std::unique_ptr<Slot[]> slots_;
};

}  // namespace engine
