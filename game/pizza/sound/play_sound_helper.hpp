#pragma once

#include <string>

#include "engine/core/script.hpp"
#include "game/pizza/sound/audio_helper.hpp"

// Plays one effect on the FX group without letting it overlap itself: a
// call while the last play lasts (and before the first frame's update) is
// ignored, so a tool may call PlaySound every frame of a gesture.
class PlaySoundHelper : public engine::Script {
 public:
  AudioHelper::Sound sound = AudioHelper::Sound::None;
  float volume = 1.0F;

  void awake() override;
  void update() override;

  void PlaySound(bool loops = false);
  void Stop();

 private:
  std::string _clip;
  bool _clipReady = false;
  float _clipDuration = 0.0F;
};
