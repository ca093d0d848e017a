/*
 * Holds the per-voice reports that one thread writes while another reads. A version counter
 * brackets the three fields, so the reader returns them only as a matching set.
 */
#include "engine/audio/voice_table.hpp"

namespace engine {

// The slots hold atomics, which cannot be copied or moved, hence a fixed array.
VoiceTable::VoiceTable(std::size_t capacity)
    : voices_(capacity), applied_(capacity, 0), slots_(std::make_unique<Slot[]>(capacity)) {}

void VoiceTable::publish(VoiceId id, const VoiceReport& report) noexcept {
  Slot& slot = slots_[id];
  const std::uint64_t version = slot.version.load(std::memory_order_relaxed);
  // Version 4 becomes 5 during the write and 6 after it. The fence keeps the field stores from
  // becoming visible ahead of the odd number.
  slot.version.store(version + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  slot.seq.store(report.seq, std::memory_order_relaxed);
  slot.position.store(report.position, std::memory_order_relaxed);
  slot.playing.store(report.playing, std::memory_order_relaxed);
  slot.version.store(version + 2, std::memory_order_release);
}

VoiceReport VoiceTable::read(VoiceId id) const noexcept {
  const Slot& slot = slots_[id];
  while (true) {
    const std::uint64_t before = slot.version.load(std::memory_order_acquire);
    VoiceReport report{slot.seq.load(std::memory_order_relaxed), slot.position.load(std::memory_order_relaxed),
                       slot.playing.load(std::memory_order_relaxed)};
    std::atomic_thread_fence(std::memory_order_acquire);
    // An odd or changed version means the fields may mix two reports, so they are read again.
    if (before % 2 == 0 && slot.version.load(std::memory_order_relaxed) == before) return report;
  }
}

}  // namespace engine
