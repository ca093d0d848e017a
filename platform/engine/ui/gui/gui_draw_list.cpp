#include "engine/ui/gui/gui_draw_list.hpp"

#include "engine/render/batch_builder.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui::gui {

void GuiDrawList::add_quad(Texture* texture, const Rect& rect, const Rect& uv, const Color& color,
                           const std::optional<Rect>& clip) {
  if (commands_.empty() || commands_.back().mesh.texture != texture || commands_.back().clip != clip) {
    commands_.push_back({clip, {texture, render::ShaderKind::Sprite, {}, {}}});
  }
  add_rect_quad(commands_.back().mesh, rect, uv, color);
}

void GuiDrawList::build(render::BatchBuilder& builder) const {
  for (const Command& command : commands_) {
    builder.begin_item({nullptr, "gui", 0, 0}, render::StencilOp::None,
                       command.clip ? std::optional(enclosing_pixels(*command.clip)) : std::nullopt);
    builder.begin_submesh({command.mesh.texture, command.mesh.shader, Color::white(), Color::clear(), {}});
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < command.mesh.vertices.size(); ++i) {
      const UiVertex& vertex = command.mesh.vertices[i];
      const std::uint32_t index = builder.add_vertex({vertex.position, vertex.uv, Texture::to_color32(vertex.color)});
      if (i == 0) first = index;
    }
    const auto& indices = command.mesh.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      builder.add_triangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
  }
}

}  // namespace engine::ui::gui
