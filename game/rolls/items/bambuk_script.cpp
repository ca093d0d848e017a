/*
 * Gives the mat picture a new material; an object without a sprite renderer is left as is.
 */
#include "game/rolls/items/bambuk_script.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"

void BambukScript::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  if (auto* renderer = object().get_component<engine::SpriteRenderer>()) renderer->set_shared_material(material);
}
