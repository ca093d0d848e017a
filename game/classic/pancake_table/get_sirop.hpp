#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/lines/line_particle.hpp"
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
  std::shared_ptr<engine::Template> particleLine;

  bool stopsound = false;
  std::string sirop;
  Colour32 siropColor;
  bool IsSirop = true;
  engine::Ref<LineParticle> newListParticle;

  // A particle line of the topping, for the scene to call each frame: while
  // the finger is held on the rolled pancake its points join the open line
  // (a new one from the template when none is open), in the topping's colour.
  void addsirop();

  void start() override;
  void update() override;

 private:
  engine::Coroutine Topping(const ToppingBottle* bottle);
  void PlayLine(const char* line);
  void SwitchBottlesOff();
};
