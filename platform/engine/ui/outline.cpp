/*
 * Rebuilds each submesh as four tinted, shifted copies followed by the original, which comes last
 * so that it is drawn on top. A quad of 4 vertices and 6 indices grows to 20 and 30.
 */
#include "engine/ui/outline.hpp"

namespace engine::ui {

void Outline::modify_mesh(UiMesh& mesh) {
  const Vector2 d = effect_distance;
  const Vector2 offsets[] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
  for (UiSubmesh& submesh : mesh.submeshes) {
    const std::vector<UiVertex> original = submesh.vertices;
    const std::vector<std::uint32_t> indices = submesh.indices;
    submesh.vertices.clear();
    submesh.indices.clear();
    auto append = [&](Vector2 offset, const Color* color) {
      const auto base = static_cast<std::uint32_t>(submesh.vertices.size());
      for (UiVertex vertex : original) {
        vertex.position = vertex.position + Vector3{offset.x, offset.y, 0};
        if (color) vertex.color = Color{color->r, color->g, color->b, color->a * vertex.color.a};
        submesh.vertices.push_back(vertex);
      }
      // Shifts the indices to this copy's own vertices; for a quad the bases are 0, 4, 8, 12 and
      // 16.
      for (std::uint32_t index : indices) submesh.indices.push_back(base + index);
    };
    for (Vector2 offset : offsets) append(offset, &effect_color);
    append({0, 0}, nullptr);
  }
}

}  // namespace engine::ui
