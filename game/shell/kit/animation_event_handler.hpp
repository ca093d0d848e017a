#pragma once

#include "engine/audio/audio_clip_ref.hpp"
#include "engine/core/script.hpp"
#include "engine/data/event_binding.hpp"

namespace KWO {

// Relays animation events: raises its authored event, or plays its sound
// (FX, volume 1, no loop).
class AnimationEventHandler : public engine::Script {
 public:
  engine::EventBinding<> animationEvent;
  engine::AudioClipRef sound;

  void InvokeEvent();
  void PlaySound();
};

}  // namespace KWO
