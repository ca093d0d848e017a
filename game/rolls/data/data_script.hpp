#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
class Engine;
}

// The rolls' data object: background music rotation, blinking outlines, the
// screen's aspect class, the splatter material of placed pieces and the
// rolls' stage counter (kept under the preference "CurrentLevel").
class DataScript : public engine::Script {
 public:
  enum class Resolutions { _4x3 = 0, _16x9 = 1, _16x10 = 2 };

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<DataScript> Instance;
  };

  static constexpr float kMusicVolume = 0.3F;
  static constexpr int kLastStage = 16;
  static constexpr const char* kStageKey = "CurrentLevel";

  // The data object created last; reads empty once its scene has ended.
  static engine::Ref<DataScript> Instance();

  std::shared_ptr<engine::Material> m_Splatter;
  float timeLastChangeBackgroundMusic = 0;
  float timerForChangeMusic = 30;
  int indexLastBackgroundMusic = -1;
  std::vector<std::string> backroundMusicList{"Loop 27 song", "Loop 101 song", "Loop 102 song"};
  int currentStage = 0;
  bool isActiveContur = false;

  void awake() override;

  // The first call picks a track at random; later ones change it only when
  // more than timerForChangeMusic scaled seconds have passed.
  void ChangeBackgroundMusic();
  // Blinks the outline between opaque white and clear, `time` per half-cycle,
  // until StopAnimation (one flag for every outline).
  void StartAnimation(const engine::Ref<engine::SpriteRenderer>& outline, float time, bool phase);
  void StopAnimation() { isActiveContur = false; }
  static Resolutions GetResolution(int width, int height);
  Resolutions GetResolution() const;

  int CurrentStage() const { return currentStage; }
  void CurrentStage(int value);

 private:
  void ConturAnimation(const engine::Ref<engine::SpriteRenderer>& outline, float time, bool phase);
  int DrawOtherTrack() const;
};
