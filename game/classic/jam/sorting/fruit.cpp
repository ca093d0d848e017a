/*
 * Carries a fruit from the basket to the jar and reports on it through two events that all fruits
 * of the engine share. A tap raises MoveToJar at once, before the hop is over. Destruction raises
 * MissFruit even for a fruit already in the jar, so listeners must check that it still counts.
 */
#include "game/classic/jam/sorting/fruit.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "tween/tw.hpp"

namespace JamRecipe::Sorting {

Fruit::State& Fruit::Statics() { return engine::Engine::current().module_state<State>(); }

void Fruit::on_destroy() { Statics().MissFruit.raise(*this); }

void Fruit::DropFromBasket(engine::Vector2 force) {
  auto& random = engine::Engine::current().random();
  Drop(force + engine::Vector2{random.range(-2.0F, 0.5F), random.range(-0.5F, 1.0F)});
}

void Fruit::OnTap() {
  SayLine(130, 133);
  if (cc2d) {
    // Switched off for the hop so that nothing is hit on the way; it returns with the jar radius
    // on landing.
    cc2d->set_enabled(false);
    cc2d->radius = kJarRadius;
  }
  object().set_layer(0);
  SetKinematic(true);
  const auto hop = transform().ref_as<engine::Transform>();
  engine::tw::move_x(hop, kHopTarget.x, kHopTime).ease(engine::tw::Ease::OutCubic);
  const auto self = ref_as<Fruit>();
  engine::tw::move_y(hop, kHopTarget.y, kHopTime)
      .ease(engine::tw::Ease::OutBack, kHopOvershoot)
      .on_complete([self] {
        // The fruit may be destroyed before the tween ends.
        if (!self) return;
        if (self->cc2d) self->cc2d->set_enabled(true);
        self->SetKinematic(false);
      });
  Statics().MoveToJar.raise(*this);
}

void Fruit::AddForce() {
  if (rb2d) rb2d->add_force({0, 1}, engine::ForceMode2D::Impulse);
}

bool Fruit::SetKinematic() const { return rb2d && rb2d->body_type == engine::BodyType2D::Kinematic; }

void Fruit::SetKinematic(bool kinematic) {
  if (rb2d) rb2d->body_type = kinematic ? engine::BodyType2D::Kinematic : engine::BodyType2D::Dynamic;
}

}  // namespace JamRecipe::Sorting
