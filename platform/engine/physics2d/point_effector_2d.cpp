/*
 * Registers the effector with its engine's 2D world on enable and takes it out again on disable.
 */
#include "engine/physics2d/point_effector_2d.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics2d/physics_world_2d.hpp"

namespace engine {

void PointEffector2D::on_enable() { physics_world_2d(object().engine()).add(*this); }

void PointEffector2D::on_disable() { physics_world_2d(object().engine()).remove(*this); }

}  // namespace engine
