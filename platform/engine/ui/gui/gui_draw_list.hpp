#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/render/render_backend.hpp"

struct ImDrawData;

namespace engine {
class Texture;
namespace render {
class BatchBuilder;
}
}  // namespace engine

namespace engine::ui::gui {

// A frame of overlay geometry taken from ImGui's draw data, in screen pixels
// (origin bottom left): one vertex list and commands in drawing order, each a
// run of triangles with one texture (null samples white) and a clip rect.
class GuiDrawList {
 public:
  struct Command {
    Texture* texture = nullptr;
    Rect clip;
    std::uint32_t first_vertex = 0;  // the vertices its triangles use
    std::uint32_t vertex_count = 0;
    std::uint32_t first_index = 0;  // indices relative to first_vertex
    std::uint32_t index_count = 0;
  };

  void clear();
  // Replaces the content with `data` (GUI pixels, origin top left) on a
  // screen `screen_height` pixels high. Empty and fully clipped commands are
  // dropped.
  void assign(const ImDrawData& data, float screen_height);

  const std::vector<Command>& commands() const { return commands_; }
  const std::vector<render::Vertex>& vertices() const { return vertices_; }
  std::span<const render::Vertex> vertices(const Command& command) const {
    return std::span(vertices_).subspan(command.first_vertex, command.vertex_count);
  }
  std::span<const std::uint32_t> indices(const Command& command) const {
    return std::span(indices_).subspan(command.first_index, command.index_count);
  }
  void build(render::BatchBuilder& builder) const;

 private:
  std::vector<render::Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Command> commands_;
};

}  // namespace engine::ui::gui
