#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/lines/topping_colours.hpp"

namespace engine {
class SceneObject;
}

// The topping bottles of the pancake table: the first bottle tapped tints
// the topping spot, the mascot names it, the banner panel slides in and the
// bottles take no more taps.
class GetSirop : public engine::Script {
 public:
  engine::Ref<engine::SpriteRenderer> SiropSpot;
  engine::Ref<engine::SceneObject> SiropHolder;
  engine::Ref<engine::AudioSource> AudioLangSource;

  bool stopsound = false;
  std::string sirop;
  Colour32 siropColor;
  bool IsSirop = true;

  void start() override;
  void update() override;

 private:
  engine::Coroutine Topping(const ToppingBottle* bottle);
  void PlayLine(const char* line);
  void SwitchBottlesOff();
};
