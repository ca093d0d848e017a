#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace PaintingSpriteNamespace {

// A pooled flying grain: an arc into the bowl, spinning while in flight,
// then hidden and free again.
class CornGrain : public engine::Script {
 public:
  bool isActive = false;
  engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
  float speed = 20;  // degrees per frame
  float time = 1;

  bool IsActive() const { return isActive; }
  void awake() override;
  void update() override;
  // x linear to tx over `time`; y up to ty + 2 then down onto ty, halves of it.
  void Move(float tx, float ty, float fx, float fy);

 private:
  void TakeRenderer();
};

}  // namespace PaintingSpriteNamespace
