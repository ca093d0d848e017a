#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// Where a picture lies in an object's local space: the rectangle from
// local_min to local_max shows the texture from uv_min to uv_max (a flipped
// picture has min above max).
struct TextureMapping {
  Vector2 local_min;
  Vector2 local_max{1.0f, 1.0f};
  Vector2 uv_min;
  Vector2 uv_max{1.0f, 1.0f};

  // As a sprite renderer shows its sprite (a flip mirrors about the pivot).
  static TextureMapping of_sprite(const Sprite& sprite, bool flip_x, bool flip_y);

  Vector2 uv_at(Vector2 local) const;
  // The local rectangle's corners, in order around it.
  std::vector<Vector2> corners() const;
};

// Draws a convex outline in the object's local space, filled with the part
// of `texture` the mapping puts under it and tinted by `color`: the pieces
// the sprite cutter makes.
class MeshPieceRenderer : public Renderer {
 public:
  std::shared_ptr<Texture> texture;  // none: flat colour
  TextureMapping mapping;
  Color color = Color::white();
  std::vector<Vector2> outline;  // convex, local space

  Bounds bounds() const override;
  bool has_content() const override { return outline.size() >= 3; }
  const char* kind() const override { return "mesh piece"; }
  void build(render::BatchBuilder& builder) const override;

 private:
  std::vector<Vector3> world_points() const;
};

}  // namespace engine
