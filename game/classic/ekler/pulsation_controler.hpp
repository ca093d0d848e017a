#pragma once

#include <memory>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tween/tween.hpp"

// The shimmer that invites the first taps of the eclair scene: while the
// scene asks for it, every 5 s the utensil turns glassy and its scale punches
// twice, then its own material comes back.
class PulsationControler : public engine::Script {
 public:
  static constexpr float kRepeat = 5;
  static constexpr float kBeforeShimmer = 0.5F;
  static constexpr float kPunch = 0.1F;
  static constexpr float kShimmer = 1.2F;
  static constexpr int kVibrato = 5;

  std::shared_ptr<engine::Material> glassMaterial;
  std::shared_ptr<engine::Material> defaultMaterial;
  engine::Ref<engine::SpriteRenderer> utensilSprite;
  bool isTimer = false;
  engine::tw::Tween tween;

  void on_enable() override;
  void on_disable() override;

  // One shimmer.
  void Timer();
  // A shimmer every 5 s from 5 s on, unless already running.
  void StartTimer();
  void StopTimer();

 private:
  void SetMaterial(const std::shared_ptr<engine::Material>& material) const;
};
