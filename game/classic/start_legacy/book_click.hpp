#pragma once

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"

// The older menu scene's cook-book button: a click shows the book and hides
// the button (the click is bound by the component itself when it is made).
class bookClick : public engine::Script {
 public:
  engine::Ref<engine::Animator> bookAnimator;

  void awake() override;
  void OpenBook();
};
