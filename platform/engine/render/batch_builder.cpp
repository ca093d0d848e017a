/*
 * Gathers vertices, indices and items into shared arrays and cuts them into batches that each need
 * one draw call. Calls run clear, begin_item, begin_submesh, then vertices and triangles; submit
 * sends the result. A batch stores just its start offsets, so its end is the start of the next
 * batch or the end of the arrays.
 */
#include "engine/render/batch_builder.hpp"

#include "engine/render/texture.hpp"

namespace engine::render {

// Textures compare by address, so two textures with equal pixels still split a batch.
bool BatchBuilder::State::operator==(const State& other) const {
  return surface.texture == other.surface.texture && surface.shader == other.surface.shader &&
         surface.material_color == other.surface.material_color &&
         surface.highlight_color == other.surface.highlight_color && surface.parameters == other.surface.parameters &&
         stencil == other.stencil && scissor == other.scissor;
}

void BatchBuilder::clear() {
  vertices_.clear();
  indices_.clear();
  items_.clear();
  batches_.clear();
  item_in_batch_ = false;
}

void BatchBuilder::begin_item(const DrawItemInfo& info, StencilOp stencil, std::optional<IntRect> scissor) {
  items_.push_back(info);
  items_.back().vertex_count = 0;
  pending_.stencil = stencil;
  pending_.scissor = scissor;
  item_in_batch_ = false;
}

void BatchBuilder::begin_submesh(const Surface& surface) {
  pending_.surface = surface;
  start_batch_if_needed();
}

// Needs begin_item first, since items_.size() - 1 would wrap around on an empty list.
void BatchBuilder::start_batch_if_needed() {
  if (!batches_.empty() && batches_.back().state == pending_) {
    // The item joins the open batch; it is listed there once.
    item_in_batch_ = true;
    return;
  }
  // A new batch; an item split over batches is listed in each of them.
  if (item_in_batch_ && !items_.empty()) {
    // The copy gives the new batch its own entry with its own vertex count. An item using two
    // textures becomes entries 0 and 1, and the batches start at items 0 and 1.
    DrawItemInfo copy = items_.back();
    copy.vertex_count = 0;
    items_.push_back(copy);
  }
  batches_.push_back({pending_, vertices_.size(), indices_.size(), items_.size() - 1});
  item_in_batch_ = true;
}

// Needs an open batch. If the batch starts at vertex 4, its first vertex makes the size 5 and
// returns 5 - 1 - 4 = 0.
std::uint32_t BatchBuilder::add_vertex(const Vertex& vertex) {
  vertices_.push_back(vertex);
  ++items_.back().vertex_count;
  return static_cast<std::uint32_t>(vertices_.size() - 1 - batches_.back().first_vertex);
}

void BatchBuilder::add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void BatchBuilder::add_quad(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Vertex& v3) {
  const std::uint32_t a = add_vertex(v0);
  const std::uint32_t b = add_vertex(v1);
  const std::uint32_t c = add_vertex(v2);
  const std::uint32_t d = add_vertex(v3);
  add_triangle(a, b, c);
  add_triangle(a, c, d);
}

void BatchBuilder::submit(const std::shared_ptr<RenderBackend>& backend, const Matrix4x4& view_projection) {
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    const bool last = i + 1 == batches_.size();
    const std::size_t vertex_end = last ? vertices_.size() : batches_[i + 1].first_vertex;
    const std::size_t index_end = last ? indices_.size() : batches_[i + 1].first_index;
    const std::size_t item_end = last ? items_.size() : batches_[i + 1].first_item;
    // A batch without triangles is skipped before its texture is bound.
    if (index_end == batch.first_index) continue;
    DrawBatch draw;
    // The spans point into the builder's own arrays, so they hold only until the next clear or
    // added geometry.
    draw.vertices = std::span(vertices_).subspan(batch.first_vertex, vertex_end - batch.first_vertex);
    draw.indices32 = std::span(indices_).subspan(batch.first_index, index_end - batch.first_index);
    draw.texture = batch.state.surface.texture ? batch.state.surface.texture->bind(backend) : kNoTexture;
    draw.shader = batch.state.surface.shader;
    draw.material_color = batch.state.surface.material_color;
    draw.highlight_color = batch.state.surface.highlight_color;
    draw.parameters = batch.state.surface.parameters;
    draw.stencil = batch.state.stencil;
    draw.scissor = batch.state.scissor;
    draw.view_projection = view_projection;
    draw.items = std::span(items_).subspan(batch.first_item, item_end - batch.first_item);
    backend->draw(draw);
  }
}

}  // namespace engine::render
