/*
 * Keeps the layer matrix symmetric by writing a change into the masks of both layers.
 */
#include "engine/physics2d/physics_settings_2d.hpp"

namespace engine {

void PhysicsSettings2D::set_layers_collide(int a, int b, bool collide) {
  if (collide) {
    masks_[index(a)] |= bit(b);
    masks_[index(b)] |= bit(a);
  } else {
    masks_[index(a)] &= ~bit(b);
    masks_[index(b)] &= ~bit(a);
  }
}

}  // namespace engine
