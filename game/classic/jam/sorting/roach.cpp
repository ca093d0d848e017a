/*
 * Keeps the roach running between random points until it is stopped. Each finished leg starts the
 * next, while the sound is started once for the whole run.
 */
#include "game/classic/jam/sorting/roach.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace JamRecipe::Sorting {

void Roach::StartMove() {
  KWO::AudioController::PlaySound(kRunSound, KWO::StreamGroup::FX, 1, true);
  RandomMove();
}

void Roach::RandomMove() {
  auto& random = engine::Engine::current().random();
  const float x = random.range(-3.0F, 1.8F);
  const float y = random.range(-0.65F, 1.0F);
  const engine::Vector3 target{x, y, 0};
  const auto from = transform().position();
  // Less 90 degrees, a run straight up gives a rotation of 0 and one to the right gives -90.
  const float heading = std::atan2(target.y - from.y, target.x - from.x) * 180 / std::numbers::pi_v<float>;
  transform().set_euler_angles({0, 0, heading - 90});
  const float distance = (target - from).magnitude();
  const auto self = ref_as<Roach>();
  // The time grows with distance to keep the speed even: 4 units take 2 seconds.
  engine::tw::move(transform().ref_as<engine::Transform>(), target, distance * kSecondsPerUnit)
      .ease(engine::tw::Ease::Linear)
      .on_complete([self] {
        if (self) self->RandomMove();
      });
}

void Roach::StopMove() {
  object().set_active(false);
  transform().set_position({0, 0, 0});
  // Without this the move would go on and its completion would start another leg.
  engine::tw::kill_target(transform().ref_as<engine::Transform>());
  KWO::AudioController::StopSound(kRunSound, KWO::StreamGroup::FX);
}

}  // namespace JamRecipe::Sorting
