#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/slider.hpp"

namespace engine {
class Engine;
}

// The flip strength slider of the frying scene: it sweeps from end to end
// at 2 units a frame while it runs, and its position tells how the flip goes.
class blinup : public engine::Script {
 public:
  // Flags shared with the frying scene; they outlive the scene.
  struct State {
    explicit State(engine::Engine&) {}
    bool norm = false;
    bool perebros = false;
    bool nedobros = false;
    bool stop = false;
  };
  static State& Statics();

  static constexpr float kStep = 2;
  static constexpr float kWeakUpTo = 15;
  static constexpr float kStrongFrom = 85;

  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::AudioSource> auds;
  bool down = false;
  bool up = false;
  bool playsound = true;

  void start() override;
  void update() override;

 private:
  void Sweep();
  void SetFlags(float value);
};
