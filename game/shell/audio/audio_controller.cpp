/*
 * Turns the many play forms into one path: build a request from names or clips, set its group,
 * volume and loop, add pauses where given, then start it. Starting without a source gives the
 * handle, and starting on the caller's source gives a number of seconds. The remaining calls find
 * the container of a group and pass the work to it, apart from the settings-level volumes, which
 * go to the base class.
 */
#include "game/shell/audio/audio_controller.hpp"

#include <vector>

#include "game/shell/audio/audio_handler_extensions.hpp"

namespace KWO {

using Audio::AudioHandler;

namespace {

// Changes the request in place and returns it for chaining. Callers rely on both: some go on with
// the result, others drop it and use their own variable.
AudioHandler& Shape(AudioHandler& request, StreamGroup group, float volume_override, bool loop) {
  return AudioHandlerExtensions::Group(request, group).Volume(volume_override).Loop(loop);
}

// The same pause before each of `count` names.
void AddEqualIntervals(AudioHandler& request, std::size_t count, float interval) {
  // Zero or a negative value leaves the request without pauses, which is what the default interval
  // of 0 does.
  if (interval <= 0) return;
  // Three names with an interval of 0.5 give {0.5, 0.5, 0.5}.
  const std::vector<float> intervals(count, interval);
  request.AddIntervals(intervals);
}

// On the caller's source: the seconds of sound left, 0.1 when nothing plays.
float StartOn(AudioHandler& request, float pitch, Action on_complete, engine::AudioSource& custom_src) {
  // Pitch and completion must be set before Start, which comes last in the chain and whose result
  // is narrowed to float.
  return static_cast<float>(request.Pitch(pitch).OnComplete(std::move(on_complete)).Start(custom_src));
}

AudioHandler NameRequest(std::string_view snd_name) {
  // Play takes a span of strings, so the view is copied into a string and passed as a span of one.
  const std::string name(snd_name);
  return AudioController::Play(std::span(&name, 1));
}

}  // namespace

Audio::AudioStreamContainer& AudioController::GetGroup(StreamGroup group) {
  return AudioHandlerExtensions::Container(group);
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume, false); }

void AudioController::SetStreamsVolume(float volume, bool is_music) {
  if (is_music) {
    SetMusicVolume(volume, false);
  } else {
    SetSoundsVolume(volume, false);
  }
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
  GetGroup(group).Mute(param, save_settings);
}

// The flag is inverted, because the container works with muting: true here unmutes MUSIC, and no
// other group is touched.
void AudioController::EnableMusic(bool param) { GetGroup(StreamGroup::MUSIC).Mute(!param, true); }

float AudioController::GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }

int AudioController::StopSound(std::string_view snd_name, StreamGroup group) {
  return GetGroup(group).StopSound(snd_name, 0);
}

void AudioController::Release(StreamGroup group) { GetGroup(group).StopSounds(0); }

bool AudioController::IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
  return GetGroup(group).IsSoundPlaying(snd_name, false);
}

// The body behind the name template of PlaySound, which accepts whatever converts to a string
// view.
Audio::PlayingSound AudioController::PlayName(std::string_view snd_name, StreamGroup group, float volume_override,
                                              bool loop) {
  AudioHandler request = NameRequest(snd_name);
  return Shape(request, group, volume_override, loop).Start();
}

Audio::PlayingSound AudioController::PlaySound(const engine::AudioClipRef& clip, StreamGroup group,
                                               float volume_override, bool loop) {
  AudioHandler request = Play(std::span(&clip, 1));
  return Shape(request, group, volume_override, loop).Start();
}

Audio::PlayingSound AudioController::PlaySound(std::span<const engine::AudioClipRef> clips, StreamGroup group,
                                               std::span<const float> intervals, float volume_override, bool loop) {
  AudioHandler request = Play(clips);
  // The span's values are copied into the argument; the default empty span gives an empty list.
  return Shape(request, group, volume_override, loop).Intervals({intervals.begin(), intervals.end()}).Start();
}

Audio::PlayingSound AudioController::PlaySound(std::span<const std::string> snd_name, StreamGroup group,
                                               float interval, float volume_override, bool loop) {
  AudioHandler request = Play(snd_name);
  AddEqualIntervals(Shape(request, group, volume_override, loop), snd_name.size(), interval);
  return request.Start();
}

float AudioController::PlaySound(const engine::AudioClipRef& clip, engine::AudioSource& custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
  AudioHandler request = Play(std::span(&clip, 1));
  return StartOn(Shape(request, group, volume_override, loop), pitch, std::move(on_complete), custom_src);
}

float AudioController::PlayNameOn(std::string_view snd_name, engine::AudioSource& custom_src, StreamGroup group,
                                  float volume_override, bool loop, float pitch, Action on_complete) {
  AudioHandler request = NameRequest(snd_name);
  return StartOn(Shape(request, group, volume_override, loop), pitch, std::move(on_complete), custom_src);
}

float AudioController::PlaySound(std::span<const engine::AudioClipRef> clips, engine::AudioSource& custom_src,
                                 StreamGroup group, std::span<const float> intervals, float volume_override,
                                 bool loop, float pitch, Action on_complete) {
  AudioHandler request = Play(clips);
  // The result is dropped because the calls changed `request` itself, which is started next.
  Shape(request, group, volume_override, loop).Intervals({intervals.begin(), intervals.end()});
  return StartOn(request, pitch, std::move(on_complete), custom_src);
}

float AudioController::PlaySound(std::span<const std::string> snd_name, engine::AudioSource& custom_src,
                                 StreamGroup group, float interval, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
  AudioHandler request = Play(snd_name);
  // Sets what StartOn would otherwise set, so the request can be started directly below once the
  // pauses are in.
  Shape(request, group, volume_override, loop).Pitch(pitch).OnComplete(std::move(on_complete));
  AddEqualIntervals(request, snd_name.size(), interval);
  return static_cast<float>(request.Start(custom_src));
}

}  // namespace KWO
