/*
 * Carries voice changes from the main thread to the mixer and the results back. The send functions
 * number their commands and queue them; render applies what waits, mixes and publishes; sync
 * copies the published position and play state into the caller's voices. The sequence numbers join
 * both directions: they show sync which reports are too old and which retired data can be let go.
 */
#include "engine/audio/voice_handoff.hpp"

#include <algorithm>

#include "engine/audio/mixer.hpp"

namespace engine {

namespace {

constexpr std::size_t kInitialVoices = 16;

}  // namespace

// The table pointer is initialised from sent_table_, so sent_table_ has to stay declared ahead of
// table_ in the class.
VoiceHandoff::VoiceHandoff(AudioThreadLock& lock, std::size_t ring_capacity)
    : lock_(lock),
      ring_(ring_capacity),
      sent_table_(std::make_shared<VoiceTable>(kInitialVoices)),
      table_(sent_table_.get()) {
  active_table_.store(table_, std::memory_order_release);
}

// Numbers start at 1, which leaves 0 to mean that no command was ever sent for a voice.
std::uint64_t VoiceHandoff::push(Command command) {
  command.seq = next_seq_++;
  if (!ring_.push(command)) {
    // Full: take the audio thread's side for a moment and apply what waits.
    lock_.lock();
    apply_commands();
    lock_.unlock();
    // The drain emptied the ring and this thread is its one producer, so the second push has room
    // and order is kept.
    ring_.push(command);
  }
  return command.seq;
}

void VoiceHandoff::ensure_capacity(VoiceId id) {
  if (id >= latest_seq_.size()) {
    latest_seq_.resize(id + 1, 0);
    sent_pcm_.resize(id + 1);
  }
  // Growth at least doubles: with capacity 16, id 16 gives max(32, 17) = 32 and id 100 gives
  // max(32, 101) = 101. The table command is queued before the caller's own command, so the voice
  // has a place by the time that one is applied.
  if (id < sent_table_->capacity()) return;
  auto bigger = std::make_shared<VoiceTable>(std::max<std::size_t>(2 * sent_table_->capacity(), id + 1));
  Command command;
  command.kind = Command::Kind::kTable;
  command.table = bigger.get();
  retired_.push_back({std::move(sent_table_), push(command)});
  sent_table_ = std::move(bigger);
}

void VoiceHandoff::hand_over_pcm(VoiceId id, std::shared_ptr<const ClipPcm> pcm, std::uint64_t seq) {
  // Unchanged data is not retired, so repeated setting changes do not make the retired list grow.
  if (sent_pcm_[id] == pcm) return;
  if (sent_pcm_[id]) retired_.push_back({std::move(sent_pcm_[id]), seq});
  sent_pcm_[id] = std::move(pcm);
}

void VoiceHandoff::send_voice(VoiceId id, const VoiceState& voice, VoiceChange change) {
  ensure_capacity(id);
  Command command;
  command.voice = id;
  command.mix = voice.mix;
  command.seek = change == VoiceChange::kSeek;
  // A seek on a voice that plays also counts as a start, so it sounds from the new position even
  // if the audio thread had already reached the end.
  command.start = change == VoiceChange::kStart || (change == VoiceChange::kSeek && voice.mix.playing);
  const std::uint64_t seq = push(command);
  latest_seq_[id] = seq;
  hand_over_pcm(id, voice.mix.samples != nullptr ? voice.clip.shared()->pcm() : nullptr, seq);
}

void VoiceHandoff::send_release(VoiceId id) {
  if (id >= latest_seq_.size()) return;
  Command command;
  command.kind = Command::Kind::kRelease;
  command.voice = id;
  const std::uint64_t seq = push(command);
  latest_seq_[id] = seq;
  hand_over_pcm(id, nullptr, seq);
}

void VoiceHandoff::send_listener(const MixListener& listener) {
  Command command;
  command.kind = Command::Kind::kListener;
  command.listener = listener;
  push(command);
}

void VoiceHandoff::sync(std::span<VoiceState> voices) {
  VoiceTable& table = *active_table_.load(std::memory_order_acquire);
  // The active table can lag behind latest_seq_: after voice 20 is sent, a table of 16 may still
  // be active, and voice 20 waits for a later sync.
  const std::size_t count = std::min({voices.size(), latest_seq_.size(), table.capacity()});
  for (VoiceId id = 0; id < count; ++id) {
    VoiceState& voice = voices[id];
    if (!voice.in_use || latest_seq_[id] == 0) continue;
    const VoiceReport report = table.read(id);
    if (report.seq < latest_seq_[id]) continue;  // the audio thread has not caught up
    voice.mix.position = report.position;
    // A report can only turn playing off here, never on.
    voice.mix.playing = voice.mix.playing && report.playing;
  }
  // Comes last because the table read above may itself be among the data freed.
  free_acknowledged();
}

void VoiceHandoff::free_acknowledged() {
  // One number is enough since commands are applied in order: with 12 applied, data retired under
  // 9 and 12 goes and 13 stays.
  const std::uint64_t applied = applied_seq_.load(std::memory_order_acquire);
  std::erase_if(retired_, [applied](const Retired& retired) { return retired.seq <= applied; });
}

void VoiceHandoff::render(std::span<float> stereo_out) noexcept {
  apply_commands();
  mix_voices(table_->voices(), listener_, stereo_out);
  publish();
}

void VoiceHandoff::apply_commands() noexcept {
  Command command;
  while (ring_.pop(command)) apply(command);
  applied_seq_.store(last_applied_, std::memory_order_release);
}

void VoiceHandoff::apply(const Command& command) noexcept {
  last_applied_ = command.seq;
  switch (command.kind) {
    case Command::Kind::kTable: {
      std::copy(table_->voices().begin(), table_->voices().end(), command.table->voices().begin());
      std::copy(table_->applied().begin(), table_->applied().end(), command.table->applied().begin());
      table_ = command.table;
      active_table_.store(table_, std::memory_order_release);
      // Leaves before the line after the switch: table and listener commands carry the default
      // voice 0 and must not mark that voice as updated.
      return;
    }
    case Command::Kind::kListener: listener_ = command.listener; return;
    case Command::Kind::kRelease: table_->voices()[command.voice] = MixVoice{}; break;
    case Command::Kind::kVoice: {
      MixVoice& current = table_->voices()[command.voice];
      MixVoice next = command.mix;
      // The main thread's position is only as fresh as its last sync, so without a seek the one
      // reached here stands.
      if (!command.seek) next.position = current.position;
      // Only a start turns a voice on: settings sent before the main thread
      // saw an end must not bring the sound back.
      if (!command.start) next.playing = next.playing && current.playing;
      // Sync does not send gain or gain_set back, so a sounding voice keeps the values held on
      // this side.
      if (current.playing) {
        next.gain = current.gain;
        next.gain_set = current.gain_set;
      }
      current = next;
      break;
    }
  }
  table_->applied()[command.voice] = command.seq;
}

void VoiceHandoff::publish() noexcept {
  const auto voices = table_->voices();
  const auto applied = table_->applied();
  for (VoiceId id = 0; id < voices.size(); ++id) {
    if (applied[id] != 0) table_->publish(id, {applied[id], voices[id].position, voices[id].playing});
  }
}

}  // namespace engine
