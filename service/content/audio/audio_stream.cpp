/*
 * Plays a request on one engine audio source and carries it to its end. Play copies the options
 * and callbacks, then starts either a single clip, usually watched by a monitor routine, or a
 * sequence routine that feeds clips to the source in turn. Both routines finish through
 * CompleteStream, which calls Stop, so stop callbacks run before completion ones. Routines hold
 * the stream weakly and lock it again before use. The stream keeps its own volume, pitch and mute
 * apart from what the source gets, which also depends on the group and the time scale.
 */
#include "service/content/audio/audio_stream.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/core/coroutine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/log/log.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service/core/utils/utils.hpp"

namespace KWO::Audio {

namespace {

// Strings of different length are unequal. The casts matter because std::tolower is undefined for
// negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

engine::Yield WaitFor(float seconds, bool realtime) {
  return realtime ? engine::wait_seconds_unscaled(seconds) : engine::wait_seconds(seconds);
}

// Plays the clips one after another, each after its interval (an absent clip
// is skipped, its interval still waited); the interval past the last clip is
// waited before the completion or the next pass. Repeats 0 or 1 play once,
// n >= 2 n times, negative forever.
engine::Coroutine RunSequence(std::weak_ptr<AudioStream> weak, std::shared_ptr<AudioSequenceStream> sequence) {
  // Asked anew for each interval, so a changed pause setting on the source counts from the next
  // wait.
  const auto realtime = [&weak] {
    const auto stream = weak.lock();
    const auto* source = stream ? stream->source().get() : nullptr;
    return source != nullptr && source->ignore_listener_pause();
  };
  const auto& clips = sequence->clips;
  const auto& intervals = sequence->intervals;
  for (;;) {
    // Runs one step past the last clip for the closing interval: two clips with {0, 1, 2} play the
    // first, wait 1, play the second, wait 2.
    for (std::size_t index = 0; index <= clips.size(); ++index) {
      if (index < intervals.size() && intervals[index] > 0) co_yield WaitFor(intervals[index], realtime());
      if (index == clips.size() || !clips[index]) continue;
      {
        // The scope drops the strong reference before the routine suspends, so waiting does not
        // keep the stream alive.
        const auto stream = weak.lock();
        auto* source = stream ? stream->source().get() : nullptr;
        if (source == nullptr || !stream->playing) co_return;
        source->set_clip(clips[index]);
        source->play();
      }
      for (;;) {
        // A frame passes before the first check, so the end is not judged in the same step that
        // called play().
        co_yield engine::next_frame();
        const auto stream = weak.lock();
        if (!stream) co_return;
        if (!stream->WaitForEndAudio()) break;
      }
    }
    const auto stream = weak.lock();
    if (!stream || !stream->playing) co_return;
    // With 3 repeats the count goes 3, 2, 1 and completes after the third pass. A negative count
    // is never lowered. The value is read from the shared sequence, so a change by SetLoops counts
    // at the end of the current pass.
    if (sequence->repeats >= 0 && sequence->repeats <= 1) {
      stream->CompleteStream();
      co_return;
    }
    if (sequence->repeats > 0) --sequence->repeats;
  }
}

}  // namespace

// The sign of the pitch doesn't matter: 6 s at -2 takes 3 s.
float LengthAtPitch(double length, float pitch) {
  const float rate = std::fabs(pitch);
  if (rate == 0) return std::numeric_limits<float>::max();
  return static_cast<float>(length / rate);
}

// The owner is kept as a plain pointer and used without a null check, so the group must outlive
// its streams.
AudioStream::AudioStream(engine::Ref<engine::AudioSource> source, AudioStreamContainer& owner)
    : src(std::move(source)), container(&owner) {
  if (auto* s = src.get()) s->set_play_on_enable(false);
}

PlayingSound AudioStream::Play(const AudioHandler& request, bool firstOnly) {
  auto* s = src.get();
  if (s == nullptr) {
    KWODebugExtensions::Error(KWODebug::Audio, "Play is called on null AudioSource");
    return PlayingSound::Empty;
  }
  // Replaces the callbacks left from an earlier sound without running them.
  OnComplete = request.complete_action;
  if (!OnComplete.empty() && request.repeats < 0 && Utils::isEditor()) {
    KWODebugExtensions::Error(KWODebug::Audio, wrongOnCompleteSubscribe);
  }
  OnStop.Clear();
  for (const Action& action : request.stop_action) OnStop += action;
  // Must precede SetPitch, which reads this flag from the source to decide whether the time scale
  // applies.
  s->set_ignore_listener_pause(request.ignore_pause);
  s->set_mixer_group(request.mixer_group);
  SetPitch(request.pitch);
  // Set before a routine is started, since both routines quit when they find it false.
  playing = true;
  paused = false;
  mute_self = false;
  ApplyMute();
  SetVolume(request.volume);
  if (firstOnly) {
    const auto& clip = request.audio_clips.empty() ? engine::AudioClipRef() : request.audio_clips.front();
    s->set_loop(request.loop);
    s->set_clip(clip);
    // Wraps the start into the clip: 7 s into a 5 s clip starts at 2 s.
    if (request.start_time > 0 && clip) s->set_time(std::fmod(request.start_time, static_cast<float>(clip->length())));
    s->play();
    // A looping clip has no natural end to watch for. With managed stop disabled no monitor runs
    // here either, so this branch arranges no completion.
    if (!request.loop && request.managed_call_stop) StartSoundStopMonitor();
    LogClip("Play");
  } else {
    // The source must not loop by itself, or its clip would never end and the sequence could not
    // move on.
    s->set_loop(false);
    s->set_time(0);
    StartSequence(request);
  }
  return PlayingSound(shared_from_this());
}

// The length is worked out once, at the starting pitch; later pitch changes don't update it.
void AudioStream::StartSequence(const AudioHandler& request) {
  sequence_playing = std::make_shared<AudioSequenceStream>(
      AudioSequenceStream{request.audio_clips, request.intervals, request.CalculateFullLength(), request.repeats});
  if (KWODebugExtensions::IsEnabled(KWODebug::Audio)) {
    std::string names;
    for (const auto& clip : request.audio_clips) names += (names.empty() ? "" : ", ") + (clip ? clip->name() : "null");
    KWODebugExtensions::Log(KWODebug::Audio, "Playing sequence " + names);
  }
  sequence_routine = CoroutineHandler::Start(engine::routine(RunSequence(weak_from_this(), sequence_playing)));
}

bool AudioStream::WaitForEndAudio() {
  try {
    auto* s = src.get();
    if (s == nullptr) return false;
    // Written again on each poll so the sound follows a changing time scale: own pitch 1.5 at
    // scale 0.5 plays at 0.75, while pitch_self stays 1.5.
    if (CouplesTimeScale()) s->set_pitch(pitch_self * engine::Engine::current().time().time_scale());
    // A source that reports not playing but stands at a non-zero position still counts as running;
    // both must agree before the sound is over.
    return s->is_playing() || s->time_samples() != 0;
  } catch (const std::exception&) {
    return false;
  }
}

void AudioStream::StartSoundStopMonitor() {
  // Allows one monitor at a time, as SetLoops may ask for it while one is running.
  if (sound_stop_monitor) return;
  auto self = weak_from_this();
  sound_stop_monitor = CoroutineHandler::Start(engine::make_step_routine([self]() -> std::optional<engine::Yield> {
    const auto stream = self.lock();
    if (!stream || !stream->playing) return std::nullopt;
    if (stream->WaitForEndAudio()) return engine::next_frame();
    // Cleared first, so that Stop, reached through CompleteStream, doesn't try to stop the very
    // routine that is running.
    stream->sound_stop_monitor = {};
    stream->CompleteStream();
    return std::nullopt;
  }));
}

void AudioStream::KillSoundStopMonitor() {
  CoroutineHandler::Stop(sound_stop_monitor);
  sound_stop_monitor = {};
}

void AudioStream::Stop() {
  // Makes repeated calls harmless: stop callbacks run once per played sound.
  if (!playing) return;
  const auto self = shared_from_this();  // a caller's own stream leaves the pool here
  CoroutineHandler::Stop(smooth_volume_change_action);
  smooth_volume_change_action = {};
  CoroutineHandler::Stop(sequence_routine);
  sequence_routine = {};
  sequence_playing.reset();
  if (!container->IsPooled(*this)) container->UnbindStream(*this);
  KillSoundStopMonitor();
  playing = false;
  paused = false;
  if (auto* s = src.get()) {
    // Logged before the clip is cleared, because the message takes its name from the source.
    LogClip("Stopped");
    s->stop();
    s->set_clip(nullptr);
  } else {
    KWODebugExtensions::Error(KWODebug::Audio, "Stop is called on null AudioSource");
  }
  OnComplete.clear();
  // Comes last, so a callback finds the stream already marked as stopped, with its routines ended
  // and its source released.
  OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
  const auto* s = src.get();
  if (s == nullptr || fade_duration <= 0) {
    Stop();
    return;
  }
  // A 5 s fade with 2 s left is cut to 2 s, so the volume can reach zero before the clip runs out.
  // A looping source keeps the full fade.
  if (!s->loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
  auto self = weak_from_this();
  SetSmoothVolume(fade_duration, 0, [self] {
    if (const auto stream = self.lock()) stream->Stop();
  });
}

void AudioStream::CompleteStream() {
  if (!playing) return;
  // Copied first, because Stop clears OnComplete.
  const std::vector<Action> completed = OnComplete;
  LogClip("Completed");
  Stop();
  for (const Action& action : completed) {
    // Each callback has its own try, so one that throws doesn't keep the rest from running.
    try {
      if (!action.IsDead()) action();
    } catch (const std::exception& e) {
      KWODebugExtensions::Exception(KWODebug::Audio, "Audio On Complete", e);
    }
  }
}

// A new fade replaces the running one, whose callback is then never called. Zero or negative
// duration sets the volume and calls back at once.
void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
  CoroutineHandler::Stop(smooth_volume_change_action);
  smooth_volume_change_action = {};
  if (duration <= 0) {
    SetVolume(target);
    if (callback) callback();
    return;
  }
  target = std::clamp(target, 0.0F, 1.0F);
  // Going from 0.8 to 0.2 over 2 s gives 0.3 per second, so a 0.1 s frame moves the volume by
  // 0.03.
  const float speed = std::fabs(volume_self - target) / duration;
  auto self = weak_from_this();
  smooth_volume_change_action = CoroutineHandler::Start(
      engine::make_step_routine([self, target, speed, callback]() -> std::optional<engine::Yield> {
        const auto stream = self.lock();
        if (!stream) return std::nullopt;
        // Exact comparison works because the last step assigns the target itself. The handle is
        // cleared before the callback, which may call Stop and would otherwise cancel this running
        // routine.
        if (stream->volume_self == target) {
          stream->smooth_volume_change_action = {};
          if (callback) callback();
          return std::nullopt;
        }
        const auto& time = engine::Engine::current().time();
        const auto* s = stream->src.get();
        // Sources that ignore the pause fade in unscaled time, so their fade goes on even at time
        // scale 0.
        const float step = speed * (s != nullptr && s->ignore_listener_pause() ? time.unscaled_delta_time()
                                                                                : time.delta_time());
        const float distance = target - stream->volume_self;
        stream->SetVolume(std::fabs(distance) <= step ? target : stream->volume_self + std::copysign(step, distance));
        return engine::next_frame();
      }));
}

void AudioStream::SetVolume(float volume) {
  volume_self = volume;
  OnGroupVolume(container->VolumeMultiplierForStreams());
}

// Only the source gets the product, such as 0.5 * 0.4 = 0.2; volume_self stays 0.5, so repeated
// group changes don't pile up.
void AudioStream::OnGroupVolume(float group_volume) {
  if (auto* s = src.get()) s->set_volume(volume_self * group_volume);
}

bool AudioStream::CouplesTimeScale() const {
  const auto* s = src.get();
  return container->HandleTimeScale() && s != nullptr && !s->ignore_listener_pause();
}

void AudioStream::SetPitch(float pitch) {
  pitch_self = pitch;
  auto* s = src.get();
  if (s == nullptr) return;
  s->set_pitch(CouplesTimeScale() ? pitch * engine::Engine::current().time().time_scale() : pitch);
}

// Removes the time scale factor by writing the stream's own pitch back.
void AudioStream::ResetPitch() {
  if (auto* s = src.get()) s->set_pitch(pitch_self);
}

void AudioStream::SetMute(bool mute) {
  mute_self = mute;
  ApplyMute();
}

// Either mute silences the source, so clearing the stream's own leaves a muted group silent.
void AudioStream::ApplyMute() {
  if (auto* s = src.get()) s->set_mute(mute_self || container->IsMuted());
}

void AudioStream::SetLoops(int repetitions) {
  auto* s = src.get();
  if (sequence_playing) {
    if (s != nullptr) s->set_loop(false);
    // Takes effect when the current pass ends; the source's own loop stays off so that each clip
    // can finish.
    sequence_playing->repeats = repetitions;
    return;
  }
  if (s != nullptr) s->set_loop(repetitions < 0);
  if (repetitions < 0) {
    // A looping clip needs no end watch; going back to 0 or more starts the monitor again below.
    KillSoundStopMonitor();
    return;
  }
  StartSoundStopMonitor();
  if (repetitions >= 2) {
    LogClip("Set repetitions not supported for started single play. Try set number of repetitions before Start "
            "playback.",
            true);
  }
}

void AudioStream::SetOutputMixerGroup(std::string group) {
  if (auto* s = src.get()) s->set_mixer_group(std::move(group));
}

void AudioStream::Pause(bool pause) {
  auto* s = src.get();
  if (s == nullptr) {
    KWODebugExtensions::Error(KWODebug::Audio, "Pause is called on null AudioSource");
    return;
  }
  if (!playing) {
    KWODebugExtensions::Error(KWODebug::Audio, "Pause is called on non-playing AudioStream");
    return;
  }
  if (paused == pause) return;
  paused = pause;
  if (pause) {
    s->pause();
  } else {
    s->resume();
  }
}

void AudioStream::SetTime(float seconds) {
  if (auto* s = src.get()) s->set_time(seconds);
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
  if (!playing) return false;
  // Without the flag only the clip now on the source is compared, even in a sequence.
  if (searchInWholeSequence && sequence_playing) {
    return std::ranges::any_of(sequence_playing->clips,
                               [&](const auto& clip) { return clip && EqualsIgnoreCase(clip->name(), clip_name); });
  }
  const auto* s = src.get();
  return s != nullptr && s->clip() && EqualsIgnoreCase(s->clip()->name(), clip_name);
}

std::string AudioStream::GetClipName() const {
  const auto* s = src.get();
  return s != nullptr && s->clip() ? s->clip()->name() : std::string();
}

bool AudioStream::IsAttachedTo(const engine::SceneObject& object) const {
  const auto* s = src.get();
  return s != nullptr && &s->object() == &object;
}

int AudioStream::GetLoops() const {
  // Counts down as passes finish, so a sequence started with 3 reports 2 during its second pass.
  if (sequence_playing) return sequence_playing->repeats;
  const auto* s = src.get();
  return s != nullptr && s->loop() ? -1 : 0;
}

float AudioStream::GetTimeLeft() const {
  if (!playing) return 0.1F;
  if (sequence_playing) return sequence_playing->length;
  const auto* s = src.get();
  if (s == nullptr || !s->clip()) return 0.1F;
  const float length = LengthAtPitch(s->clip()->length(), pitch_self);
  // The largest float stands for a sound at pitch 0 that never ends, so nothing is subtracted from
  // it.
  if (length == std::numeric_limits<float>::max()) return length;
  return length - s->time();
}

// Does not look at `playing`; after Stop the result is 0, because the sequence and the clip are
// gone.
float AudioStream::GetLength() const {
  if (sequence_playing) return sequence_playing->length;
  const auto* s = src.get();
  if (s == nullptr || !s->clip()) return 0;
  return LengthAtPitch(s->clip()->length(), pitch_self);
}

void AudioStream::LogClip(std::string_view message, bool error) const {
  if (!error && !KWOSettings::settings().audio_controller_debug) return;
  const auto* s = src.get();
  const std::string text =
      fmt::format("Audio: {} [{}] {}", s != nullptr ? s->object().name() : "source is missing", GetClipName(), message);
  if (error) {
    engine::log_error(text);
  } else {
    engine::log_info(text);
  }
}

}  // namespace KWO::Audio
