/*
 * Builds the vertex and index lists that UI graphics are drawn from, and rounds rects out to whole
 * pixels.
 */
#include "engine/ui/ui_mesh.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void UiSubmesh::add_quad(const UiVertex& v0, const UiVertex& v1, const UiVertex& v2, const UiVertex& v3) {
  // Taken before the insert, so a second quad gets indices 4, 5, 6 and 4, 6, 7.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {v0, v1, v2, v3});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

UiSubmesh& UiMesh::begin(Texture* texture, render::ShaderKind shader) {
  // The returned reference holds only until submeshes grows again.
  submeshes.push_back({texture, shader, {}, {}});
  return submeshes.back();
}

std::size_t UiMesh::vertex_count() const {
  std::size_t count = 0;
  for (const UiSubmesh& submesh : submeshes) count += submesh.vertices.size();
  return count;
}

render::IntRect enclosing_pixels(const Rect& rect) {
  // Rounds outwards: x from 1.2 to 3.5 gives 1 and 4, a width of 3.
  const int x0 = static_cast<int>(std::floor(rect.x));
  const int y0 = static_cast<int>(std::floor(rect.y));
  const int x1 = static_cast<int>(std::ceil(rect.max().x));
  const int y1 = static_cast<int>(std::ceil(rect.max().y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace engine::ui
