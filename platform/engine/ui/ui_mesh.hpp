#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/render_backend.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {

// A vertex of a UI graphic in its rect transform's local space.
struct UiVertex {
  Vector3 position;
  Vector2 uv;
  Color color = Color::white();
};

// Triangles sharing one texture and blend.
struct UiSubmesh {
  Texture* texture = nullptr;  // null samples white
  render::ShaderKind shader = render::ShaderKind::Sprite;
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;

  // Corners counter-clockwise from bottom left.
  void add_quad(const UiVertex& v0, const UiVertex& v1, const UiVertex& v2, const UiVertex& v3);
};

// What a graphic draws, sub-meshes in drawing order.
struct UiMesh {
  std::vector<UiSubmesh> submeshes;

  UiSubmesh& begin(Texture* texture, render::ShaderKind shader = render::ShaderKind::Sprite);
  void clear() { submeshes.clear(); }
  std::size_t vertex_count() const;
};

// The whole pixels covering a rect (a scissor for clipped drawing).
render::IntRect enclosing_pixels(const Rect& rect);

// Enabled components on a graphic's object that implement this receive its built mesh
// (in component order) and may move, add or recolour vertices; their result
// is what is drawn. Hits still test the graphic's rect.
class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void modify_mesh(UiMesh& mesh) = 0;
};

}  // namespace engine::ui
