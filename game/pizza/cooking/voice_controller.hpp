#pragma once

#include <deque>
#include <memory>
#include <string>

#include "service/content/audio/playing_sound.hpp"

// The mascot's instructions, one after another: a first-in first-out queue
// of voice keys played on the VOICE group, each line's completion starting
// the next. Made with std::make_shared (the completions reach it weakly).
class VoiceController : public std::enable_shared_from_this<VoiceController> {
 public:
  // The line last started; empty until the first.
  KWO::Audio::PlayingSound PlayingSound;

  // With releaseLast a playing line stops first (its completion dropped);
  // then the key joins the queue and the queue moves on.
  void PlayVoice(const std::string& clip, bool releaseLast = false);
  // Nothing while a line plays or the queue is empty; an empty key ends the call.
  void PlayQueueVoice();
  // Stops the playing line and empties the queue.
  void StopPlaying();

 private:
  std::deque<std::string> _clipsQueue;
};
