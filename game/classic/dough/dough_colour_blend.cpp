/*
 * Tints the dough through blends that may overlap on one material. StartBlend paints it white,
 * takes a first step at once and queues that blend's clock; StepAll then passes each queued clock
 * to StepBlend once a frame until none is left.
 */
#include "game/classic/dough/dough_colour_blend.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace {
engine::Color Lerp(engine::Color from, engine::Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}
}  // namespace

void DoughColourBlend::StartBlend() {
  if (!dough) return;
  dough->material().set_color(engine::Color::white());
  float elapsed = kFirstElapsed;
  if (StepBlend(elapsed)) elapsed_.push_back(elapsed);
  if (!driver_) driver_ = start_routine(engine::routine(StepAll()));
}

// The mix starts from the material's present colour, not from white, so steps compound: with t =
// 0.1 a channel going from 1 to 0 reads 0.9, then about 0.81.
bool DoughColourBlend::StepBlend(float& elapsed) {
  if (!dough || elapsed > kLastElapsed) return false;
  auto& material = dough->material();
  material.set_color(Lerp(material.color(), target, std::clamp(elapsed / kLastElapsed, 0.0F, 1.0F)));
  elapsed += engine::Engine::current().time().delta_time();
  return true;
}

engine::Coroutine DoughColourBlend::StepAll() {
  while (!elapsed_.empty()) {
    const engine::Yield next = engine::next_frame();
    co_yield next;
    std::vector<float> live;
    for (float elapsed : elapsed_) {
      if (StepBlend(elapsed)) live.push_back(elapsed);
    }
    elapsed_ = std::move(live);
  }
}
