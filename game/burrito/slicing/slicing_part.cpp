/*
 * Flies one cut piece from its rest place to the plate and back into hiding. While enabled, a
 * piece listens to the controller's OnMoveSlicingParts event; each call shows it, waits a moment,
 * moves it in an arc, then resets it and reports the landing through AddPart. The pieces share one
 * Counter, raised in start(), which the controller compares with the landings to know when a turn
 * is over.
 */
#include "game/burrito/slicing/slicing_part.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/events/callback.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr int kRestOrder = 14;
constexpr float kLeftScatter = -0.6F;
constexpr float kRightScatter = 1;
constexpr float kLongestDelay = 0.2F;
constexpr float kHopHeight = 4;

}  // namespace

int& SlicingPart::Counter() { return engine::Engine::current().module_state<State>().Counter; }

// Every piece of a load wakes before any of them starts, so the count
// restarts with the load.
void SlicingPart::awake() {
  if (Counter() > 0) Counter() = 0;
}

void SlicingPart::start() {
  ++Counter();
  ResetPart();
}

void SlicingPart::on_enable() { SlicingVegetablesController::OnMoveSlicingParts() += KWO::Bind(this, &SlicingPart::Fly); }

void SlicingPart::on_disable() {
  SlicingVegetablesController::OnMoveSlicingParts() -= KWO::Bind(this, &SlicingPart::Fly);
}

void SlicingPart::update() {
  if (isActive) transform().rotate({0, 0, speed * object().engine().time().delta_time()});
}

void SlicingPart::ResetPart() {
  isActive = false;
  // Once the renderer is found the rest place is not read again: later resets run with the piece
  // on the plate, and would record that instead.
  if (!m_Renderer) {
    m_Renderer = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
    if (m_Renderer) m_Renderer->sorting_order = kRestOrder;
    const engine::Vector3 at = transform().position();
    m_StartPosition = {at.x, at.y, at.y / 100};
  }
  transform().set_position(m_StartPosition);
  transform().set_euler_angles({0, 0, object().engine().random().range(0.0F, 360.0F)});
  if (m_Renderer) m_Renderer->set_enabled(false);
}

// The tweens are linked to this piece, so `this` outlives their callbacks.
void SlicingPart::Fly(engine::Vector2 target, const Sprites& sprites) {
  engine::Random& random = object().engine().random();
  if (m_Renderer) {
    m_Renderer->set_enabled(true);
    if (!sprites.empty()) m_Renderer->sprite = RandomSprite(random, sprites);
  }
  const float x = target.x + random.range(kLeftScatter, kRightScatter);
  const float y = target.y;
  const engine::Ref<SlicingPart> self = ref_as<SlicingPart>();
  engine::tw::delayed_call(random.range(0.0F, kLongestDelay), [this, self, x, y] {
    isActive = true;
    const engine::Ref<engine::Transform> moved = transform().ref_as<engine::Transform>();
    // The sideways move and the two vertical halves end together: with time = 1 the piece rises
    // for 0.5 s to 4 above the target, then falls for 0.5 s.
    engine::tw::move_x(moved, x, time).ease(engine::tw::Ease::Linear).link(self);
    engine::tw::sequence()
        .append(engine::tw::move_y(moved, y + kHopHeight, time / 2).ease(engine::tw::Ease::OutCubic))
        .append(engine::tw::move_y(moved, y, time / 2).ease(engine::tw::Ease::InCubic))
        .link(self)
        .on_complete([this] {
          // The reset comes first because the last landing makes AddPart start the next turn or
          // leave the scene.
          ResetPart();
          SlicingVegetablesController::Instance()->AddPart();
        });
  }, true).link(self);
}

}  // namespace Cooking
