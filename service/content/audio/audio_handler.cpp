/*
 * Collects the options of a sound request and turns them into a playing stream exactly once.
 * Setters fill the fields until the start; after it, some are refused through Changeable and
 * others also go to the stored handle. Each start path ends in Launch, which refuses the request
 * or passes it to PlayIn, and PlayIn either joins a stream already playing the clip or plays on a
 * new one. A request with clips also carries a call-site warning in the editor, which is logged on
 * destruction unless a start or DisableWarning cleared it.
 */
#include "service/content/audio/audio_handler.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/data/describe.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/timing/delayed_call_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"
#include "service/core/utils/utils.hpp"

namespace KWO::Audio {

namespace {
constexpr float kRefusedStopDelay = 1.0F;
}  // namespace

// The old text moves into a temporary whose destructor logs it, so assigning over a request that
// was not started still reports that request. Without this the overwritten warning would vanish
// silently.
StartCallStack& StartCallStack::operator=(StartCallStack&& other) noexcept {
  if (this != &other) {
    StartCallStack dropped(std::move(*this));
    text_ = std::exchange(other.text_, {});
  }
  return *this;
}

StartCallStack::~StartCallStack() {
  // Empty text means cleared, moved from or never armed, so only the last holder of a pending
  // warning reports it.
  if (text_.empty()) return;
  try {
    KWODebugExtensions::Error(KWODebug::Audio, "Sound won't be played because you did not call Start()\n" + text_);
  } catch (...) {
    // Nothing is left to report it to.
  }
}

AudioHandler::AudioHandler(std::vector<engine::AudioClipRef> clips, std::source_location call_site)
    : audio_clips(std::move(clips)) {
  // Tests the member, because the parameter has already been moved from.
  if (!audio_clips.empty() && Utils::isEditor()) {
    start_call_stack = StartCallStack(
        fmt::format("{}:{} in {}", call_site.file_name(), call_site.line(), call_site.function_name()));
  }
}

void AudioHandler::DescribeFields() {
  engine::describe<AudioHandler>()
      .field("loop", &AudioHandler::loop)
      .field("volume", &AudioHandler::volume)
      .field("stream_group_id", &AudioHandler::stream_group_id)
      .field("duplicates_allowed", &AudioHandler::duplicates_allowed);
}

bool AudioHandler::Changeable(std::string_view name) const {
  if (!started) return true;
  KWODebugExtensions::Error(KWODebug::Audio, fmt::format("Can't be changed {} after start", name));
  return false;
}

// A refused option is logged and ignored, yet the chain goes on, so callers can't tell from the
// return value.
AudioHandler& AudioHandler::Group(int group) {
  if (Changeable("Group")) stream_group_id = group;
  return *this;
}

AudioHandler& AudioHandler::LikeVoice() { return Group(AudioGroupSettings::VOICE); }

AudioHandler& AudioHandler::LikeMusic() { return Group(AudioGroupSettings::MUSIC); }

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
  if (Changeable("AllowDuplicate")) duplicates_allowed = allow;
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
  if (Changeable("Ignore Pause")) ignore_pause = ignore;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> values) {
  if (Changeable("Intervals")) intervals = std::move(values);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(std::span<const float> values) {
  if (!Changeable("Intervals") || values.empty()) return *this;
  if (intervals.empty()) {
    intervals.assign(values.begin(), values.end());
    return *this;
  }
  // With {1, 2} stored, adding {0.5, 0.5, 3} gives {1.5, 2.5}; the surplus 3 is dropped.
  const std::size_t common = std::min(intervals.size(), values.size());
  for (std::size_t i = 0; i < common; ++i) intervals[i] += values[i];
  return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
  if (Changeable("StartTime")) start_time = seconds;
  return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
  volume = value < 0 ? 1.0F : value;
  if (started) playingSound.Volume(volume);
  return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
  loop = value;
  repeats = value ? -1 : 0;
  if (started) playingSound.Loop(value);
  return *this;
}

// Keeps `loop` and `repeats` in step: -1 loops a single clip on the source itself, while 2 or more
// makes IsSinglePlay false, so even one clip is played as a sequence.
AudioHandler& AudioHandler::Loops(int repetitions) {
  loop = repetitions < 0;
  repeats = repetitions;
  if (started) playingSound.Loops(repetitions);
  return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
  pitch = value;
  if (started) playingSound.Pitch(value);
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::string group) {
  mixer_group = std::move(group);
  if (started) playingSound.MixerGroup(mixer_group);
  return *this;
}

AudioHandler& AudioHandler::OnComplete(Action callback) {
  if (!callback) return *this;
  // Play copies the callback lists into the stream, so a callback added after the start must go
  // through the handle to be heard.
  if (started) {
    playingSound.OnComplete(std::move(callback));
  } else {
    complete_action.push_back(std::move(callback));
  }
  return *this;
}

AudioHandler& AudioHandler::OnStop(Action callback) {
  if (!callback) return *this;
  if (started) {
    playingSound.OnStop(std::move(callback));
  } else {
    stop_action.push_back(std::move(callback));
  }
  return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
  managed_call_stop = false;
  return *this;
}

AudioHandler& AudioHandler::DisableWarning() {
  start_call_stack.Clear();
  return *this;
}

// Clips of 2 s, absent and 3 s with intervals {0, 1, 0.5} at pitch 1 and a 0.02 s frame give 0.1 +
// 2.02 + (1.5 + 3.02) = 6.64. Only one pass is counted, without the interval after the last clip.
float AudioHandler::CalculateFullLength() const {
  float total = 0.1F;
  float pending = 0;
  const float frame = engine::Engine::current().time().delta_time();
  for (std::size_t i = 0; i < audio_clips.size(); ++i) {
    if (i < intervals.size()) pending += intervals[i];
    if (!audio_clips[i]) continue;
    total += pending + frame + LengthAtPitch(audio_clips[i]->length(), pitch);
    pending = 0;
  }
  // At pitch 0 each clip counts as the largest float, and a sum of them can overflow to infinity;
  // the result is capped to stay finite.
  return std::isfinite(total) ? total : std::numeric_limits<float>::max();
}

// Converting a request that was not started has a side effect: it starts the sound.
AudioHandler::operator float() {
  if (started) return playingSound.TimeLeft();
  return Start().HasStream() ? CalculateFullLength() : 0.1F;
}

void AudioHandler::QueueCallbacks() const {
  for (const Action& action : complete_action) NextFrameCall::Add(action);
  for (const Action& action : stop_action) NextFrameCall::Add(action);
}

PlayingSound AudioHandler::Start() { return Launch(nullptr); }

PlayingSound AudioHandler::Start(engine::AudioSource& custom_src) { return Launch(&custom_src); }

// A sound that has already ended is not replayed: Start then reaches Launch, which returns the
// stored handle.
PlayingSound AudioHandler::Playing() { return isSoundStarted() ? playingSound : Start(); }

PlayingSound AudioHandler::Launch(engine::AudioSource* custom_src) {
  start_call_stack.Clear();
  if (started) return playingSound;
  // Set before the checks, so a refused request counts as started too and is not tried again.
  started = true;
  if (audio_clips.empty()) {
    QueueCallbacks();
    return PlayingSound::Empty;
  }
  if (!AudioControllerBase::IsValidPlay()) {
    // Bound to the application: the scene of the request is usually on its way out.
    const std::vector<Action> stops = stop_action;
    // The lambda owns its copy of the stop callbacks, since this handler may be gone when the
    // delay ends.
    DelayedCallHandler::DelayedCallScaled(Action([stops] {
      for (const Action& action : stops) {
        if (!action.IsDead()) action();
      }
    }), kRefusedStopDelay, true);
    return PlayingSound::Empty;
  }
  // Valid indices run from 0 to GroupCount() - 1; this must come before GetGroup below.
  if (stream_group_id < 0 || stream_group_id >= AudioControllerBase::GroupCount()) {
    KWODebugExtensions::Error(KWODebug::Audio, fmt::format("Audio group {} is not configured ({} groups)",
                                                           stream_group_id, AudioControllerBase::GroupCount()));
    QueueCallbacks();
    return PlayingSound::Empty;
  }
  playingSound = PlayIn(AudioControllerBase::GetGroup(stream_group_id), custom_src);
  return playingSound;
}

PlayingSound AudioHandler::StartPhrase(Callback<void(bool)> speaking) {
  if (!started) stream_group_id = AudioGroupSettings::VOICE;
  const bool known = stream_group_id >= 0 && stream_group_id < AudioControllerBase::GroupCount();
  // Returns before `speaking` hears anything, so a muted line gives no true without a false. An
  // unknown group passes on to Launch, which reports it.
  if (known && AudioControllerBase::GetGroup(stream_group_id).IsMuted()) return PlayingSound::Empty;
  if (speaking) {
    speaking(true);
    // Registered before Playing, so that Play copies it into the stream along with the others.
    OnComplete([speaking] {
      if (!speaking.IsDead()) speaking(false);
    });
  }
  return Playing();
}

// Adds this request's callbacks to those of the running sound, but replaces its volume, pitch,
// mixer group and looping. Start time, intervals and pause handling stay as they were.
PlayingSound AudioHandler::Join(AudioStream& stream) const {
  stream.OnComplete.insert(stream.OnComplete.end(), complete_action.begin(), complete_action.end());
  for (const Action& action : stop_action) stream.OnStop += action;
  stream.SetVolume(volume);
  stream.SetPitch(pitch);
  stream.SetOutputMixerGroup(mixer_group);
  // A single-clip stream can't count passes, so 3 repeats become 0 here, which avoids the error
  // SetLoops logs from 2 upwards.
  stream.SetLoops(stream.IsSequence() ? repeats : (loop ? -1 : 0));
  return PlayingSound(stream.shared_from_this());
}

PlayingSound AudioHandler::PlayIn(AudioStreamContainer& group, engine::AudioSource* custom_src) {
  // Launch has already returned for an empty list, so front() exists, though the clip in it may be
  // absent.
  const auto& first = audio_clips.front();
  if (!duplicates_allowed && first) {
    // Joining ignores `custom_src`: the sound stays on the source it already plays on.
    if (const auto playing = group.FindPlaying(first->name(), true)) return Join(*playing);
  }
  group.OnPrepareNewSound();
  const auto stream = custom_src != nullptr ? group.GetStream(*custom_src) : group.GetEmpty();
  return stream->Play(*this, IsSinglePlay());
}

}  // namespace KWO::Audio
