#pragma once

#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/color.hpp"

namespace engine {
class Renderer;
}

// The dough's colour while it is whisked: every blend started resets the
// renderer's own material to white and then, each frame, moves its colour
// towards the target by elapsed / 10 (elapsed from 1 s, clamped to 0..1)
// until elapsed passes 10 s. All live blends run on one routine, in start
// order, as one routine per blend would.
class DoughColourBlend : public engine::Script {
 public:
  static constexpr float kFirstElapsed = 1;
  static constexpr float kLastElapsed = 10;

  engine::Ref<engine::Renderer> dough;
  engine::Color target = engine::Color::white();

  void StartBlend();
  std::size_t LiveBlends() const { return elapsed_.size(); }

 private:
  // One frame of one blend; false once it has run out.
  bool StepBlend(float& elapsed);
  engine::Coroutine StepAll();

  std::vector<float> elapsed_;
  engine::RoutineHandle driver_;
};
