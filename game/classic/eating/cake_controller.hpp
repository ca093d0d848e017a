#pragma once

#include "engine/core/component.hpp"

// Animation events of the eating scene's animated jar.
class CakeController : public engine::Component {
 public:
  void CakeEat();
  void EndEat();
  void EatSound();
  void EatJam();
};
