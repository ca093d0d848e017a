#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/spsc_ring.hpp"
#include "engine/audio/voice_table.hpp"

namespace engine {

// Shuts the audio thread out while held (SDL_LockAudioDevice for a device).
class AudioThreadLock {
 public:
  virtual ~AudioThreadLock() = default;
  virtual void lock() = 0;
  virtual void unlock() = 0;
};

// Passes voices between the main thread, which owns their logical state, and
// the audio thread, which mixes them, without either side waiting:
// - The main thread sends sequence-numbered commands through a bounded
//   single-producer single-consumer ring as changes are made. A full ring is
//   drained with the audio thread locked out, never dropped.
// - The audio thread applies them before each mix and publishes per voice the
//   last sequence applied, the position and whether it plays. Once per frame
//   the main thread takes those reports, ignoring any older than its latest
//   command to that voice: its own state stands until the audio thread has
//   caught up, so a stale "still playing" cannot undo a stop.
// - Clip data and outgrown voice tables are freed on the main thread only
//   after the audio thread has applied the command that dropped them. The
//   voice table grows by handing over a larger one.
// The audio thread never allocates, frees, locks, logs or throws.
class VoiceHandoff {
 public:
  explicit VoiceHandoff(AudioThreadLock& lock, std::size_t ring_capacity = 1024);
  VoiceHandoff(const VoiceHandoff&) = delete;
  VoiceHandoff& operator=(const VoiceHandoff&) = delete;

  // Main thread.
  void send_voice(VoiceId id, const VoiceState& voice, VoiceChange change);
  void send_release(VoiceId id);
  void send_listener(const MixListener& listener);
  void sync(std::span<VoiceState> voices);
  // Data waiting for the audio thread's acknowledgement before it is freed.
  std::size_t retired_count() const { return retired_.size(); }

  // Audio thread: applies waiting commands, mixes, publishes.
  void render(std::span<float> stereo_out) noexcept;

 private:
  struct Command {
    enum class Kind : std::uint8_t { kVoice, kRelease, kListener, kTable };
    Kind kind = Kind::kVoice;
    VoiceId voice = 0;
    std::uint64_t seq = 0;
    MixVoice mix;
    bool seek = false;
    bool start = false;
    MixListener listener;
    VoiceTable* table = nullptr;
  };
  struct Retired {
    std::shared_ptr<const void> data;
    std::uint64_t seq;  // freed once the audio thread has applied this command
  };

  std::uint64_t push(Command command);
  void ensure_capacity(VoiceId id);
  void hand_over_pcm(VoiceId id, std::shared_ptr<const ClipPcm> pcm, std::uint64_t seq);
  void free_acknowledged();

  void apply_commands() noexcept;
  void apply(const Command& command) noexcept;
  void publish() noexcept;

  AudioThreadLock& lock_;
  SpscRing<Command> ring_;
  std::atomic<std::uint64_t> applied_seq_{0};
  std::atomic<VoiceTable*> active_table_;

  // Main thread.
  std::uint64_t next_seq_ = 1;
  std::shared_ptr<VoiceTable> sent_table_;
  std::vector<std::uint64_t> latest_seq_;
  std::vector<std::shared_ptr<const ClipPcm>> sent_pcm_;
  std::vector<Retired> retired_;

  // Audio thread.
  VoiceTable* table_;
  MixListener listener_;
  std::uint64_t last_applied_ = 0;
};

}  // namespace engine
