/*
 * Flies one corn sprite along an arc and hides it again. Move places the grain, starts a
 * horizontal tween for the whole flight and chains two vertical ones, while update spins the grain
 * as long as isActive is set. The last vertical callback clears that flag, which makes the grain
 * free for the next flight.
 */
#include "game/burrito/corn/corn_grain.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "tween/tw.hpp"

namespace PaintingSpriteNamespace {

namespace {

constexpr float kRise = 2;
constexpr int kFlyingOrder = 21;
constexpr int kFallingOrder = 2;

}  // namespace

void CornGrain::TakeRenderer() {
  if (!m_SpriteRenderer) m_SpriteRenderer = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
}

void CornGrain::awake() {
  // Move may already have sent this grain off before its awake runs; hiding it then would blank a
  // grain in flight.
  if (isActive) return;
  TakeRenderer();
  if (m_SpriteRenderer) m_SpriteRenderer->set_enabled(false);
}

void CornGrain::update() {
  if (isActive) transform().rotate({0, 0, speed});
}

// The tweens are linked to this grain, so `this` outlives their callbacks.
void CornGrain::Move(float tx, float ty, float fx, float fy) {
  KWO::AudioController::PlaySound("FlyingCorn", KWO::StreamGroup::FX);
  TakeRenderer();
  isActive = true;
  if (m_SpriteRenderer) {
    m_SpriteRenderer->set_enabled(true);
    m_SpriteRenderer->sorting_order = kFlyingOrder;
  }
  transform().set_position({fx, fy, 0});
  const engine::Ref<engine::Transform> moved = transform().ref_as<engine::Transform>();
  engine::tw::move_x(moved, tx, time).ease(engine::tw::Ease::Linear).link(ref_as<CornGrain>());
  // With time at 1 the rise takes 0.5 and the fall another 0.5, so the grain lands just as the x
  // tween ends.
  engine::tw::move_y(moved, ty + kRise, time / 2)
      .ease(engine::tw::Ease::OutCubic)
      .link(ref_as<CornGrain>())
      .on_complete([this, ty] {
        if (m_SpriteRenderer) m_SpriteRenderer->sorting_order = kFallingOrder;
        engine::tw::move_y(transform().ref_as<engine::Transform>(), ty, time / 2)
            .ease(engine::tw::Ease::InCubic)
            .link(ref_as<CornGrain>())
            .on_complete([this] {
              KWO::AudioController::PlaySound("CollisionOfCorn", KWO::StreamGroup::FX);
              isActive = false;
              if (m_SpriteRenderer) m_SpriteRenderer->set_enabled(false);
            });
      });
}

}  // namespace PaintingSpriteNamespace
