#include "engine/ui/ui_mesh.hpp"

namespace engine::ui {

void UiSubmesh::add_quad(const UiVertex& v0, const UiVertex& v1, const UiVertex& v2, const UiVertex& v3) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {v0, v1, v2, v3});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

UiSubmesh& UiMesh::begin(Texture* texture, render::ShaderKind shader) {
  submeshes.push_back({texture, shader, {}, {}});
  return submeshes.back();
}

std::size_t UiMesh::vertex_count() const {
  std::size_t count = 0;
  for (const UiSubmesh& submesh : submeshes) count += submesh.vertices.size();
  return count;
}

}  // namespace engine::ui
