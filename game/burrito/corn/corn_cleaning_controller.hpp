#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/burrito/corn/calculate_corn.hpp"
#include "tween/tw.hpp"

// The corn scene's opening: the first line, then the corn game and the
// second line.
class CornCleaningController : public engine::Script {
 public:
  engine::Ref<PaintingSpriteNamespace::CalculateCorn> m_Corn;
  engine::tw::Tween _tweenSound;

  void start() override;
};
