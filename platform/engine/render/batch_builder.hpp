#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector4.hpp"
#include "engine/render/render_backend.hpp"

namespace engine {
class Texture;
}

namespace engine::render {

// The look of a sub-mesh: what it samples and how it shades.
struct Surface {
  Texture* texture = nullptr;  // null samples white
  ShaderKind shader = ShaderKind::Sprite;
  Color material_color = Color::white();
  Color highlight_color = Color::clear();
  Vector4 parameters;
};

// Collects the geometry of one camera's sorted items into batches: a new
// batch starts whenever the texture, shader, material colours, parameters,
// stencil operation or scissor change. Indices are relative to their batch.
// Buffers keep their capacity across frames.
class BatchBuilder {
 public:
  void clear();

  // Every sub-mesh until the next begin_item belongs to this item.
  void begin_item(const DrawItemInfo& info, StencilOp stencil, std::optional<IntRect> scissor = std::nullopt);
  // Starts a sub-mesh; sub-meshes draw in the order they are begun.
  void begin_submesh(const Surface& surface);
  std::uint32_t add_vertex(const Vertex& vertex);
  void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Corners counter-clockwise from bottom left.
  void add_quad(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Vertex& v3);

  std::size_t batch_count() const { return batches_.size(); }
  // Sends every batch to the backend; textures bind on first use.
  void submit(const std::shared_ptr<RenderBackend>& backend, const Matrix4x4& view_projection);

 private:
  struct State {
    Surface surface;
    StencilOp stencil = StencilOp::None;
    std::optional<IntRect> scissor;
    bool operator==(const State& other) const;
  };
  struct Batch {
    State state;
    std::size_t first_vertex = 0;
    std::size_t first_index = 0;
    std::size_t first_item = 0;
  };
  void start_batch_if_needed();

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawItemInfo> items_;
  std::vector<Batch> batches_;
  State pending_;
  bool item_in_batch_ = false;
};

}  // namespace engine::render
