/*
 * Forwards to the owning object, which must be set by then; a real change of the enabled state
 * goes through the engine's lifecycle.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  object_->engine().lifecycle().set_enabled(*this, enabled);
}

}  // namespace engine
