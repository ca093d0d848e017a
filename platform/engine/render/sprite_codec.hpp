#pragma once

#include "engine/core/engine.hpp"
#include "engine/data/field_codec.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_lookup.hpp"

namespace engine {

// Authored sprite fields name the resources' sprites ("Resources/Sprites/cake",
// "Resources/Sprites/atlas#eye") and get the engine's renderable sprite for
// them: one texture per image file.
struct LookedUpSprite {
  static std::shared_ptr<Sprite> find(ReadContext& context, std::string_view path) {
    return context.engine().module_state<SpriteLookup>().find(context.resolver(), path);
  }
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> : AssetCodec<Sprite, LookedUpSprite> {};

}  // namespace engine
