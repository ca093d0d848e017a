/*
 * Converts ImGui's frame output into a self-contained list and replays it into a batch builder.
 * assign() copies the vertices with y flipped to a bottom-left origin and gives each kept command
 * its own vertex range with indices counted from that range's start. build() relies on those
 * ranges to emit one item per command, in order.
 */
#include "engine/ui/gui/gui_draw_list.hpp"

#include <algorithm>
#include <cstdint>

#include <imgui.h>

#include "engine/render/batch_builder.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace engine::ui::gui {

namespace {

// ImGui's clip rect is (x1, y1, x2, y2) from the top left.
Rect screen_clip(const ImVec4& clip, float screen_height) {
  // On a screen 600 high, the clip (10, 20, 110, 70) becomes x 10, y 530, width 100, height 50.
  return {clip.x, screen_height - clip.w, clip.z - clip.x, clip.w - clip.y};
}

render::Vertex screen_vertex(const ImDrawVert& vertex, float screen_height) {
  // IM_COL32 packs R, G, B, A from the lowest byte up.
  const auto channel = [&](int shift) { return static_cast<std::uint8_t>((vertex.col >> shift) & 0xFFu); };
  const Color32 color{channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
                      channel(IM_COL32_A_SHIFT)};
  return {{vertex.pos.x, screen_height - vertex.pos.y, 0.0f}, {vertex.uv.x, vertex.uv.y}, color};
}

}  // namespace

void GuiDrawList::clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void GuiDrawList::assign(const ImDrawData& data, float screen_height) {
  clear();
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    // ImGui's indices start again in each list, so the list's position in the shared vertex array
    // is added. All its vertices are copied, even those of dropped commands, to keep these offsets
    // right.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const ImDrawVert& vertex : list.VtxBuffer) vertices_.push_back(screen_vertex(vertex, screen_height));
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      // Skipping commands without elements also keeps the dereference of `low` and `high` below
      // valid.
      if (cmd.UserCallback || cmd.ElemCount == 0 || cmd.ClipRect.z <= cmd.ClipRect.x ||
          cmd.ClipRect.w <= cmd.ClipRect.y) {
        continue;
      }
      const ImDrawIdx* first = list.IdxBuffer.Data + cmd.IdxOffset;
      // Narrows the command to the vertices it uses. With base 100, no vertex offset and indices
      // 8, 9, 10, first_vertex is 108, the count is 3 and the stored indices are 0, 1, 2.
      const auto [low, high] = std::minmax_element(first, first + cmd.ElemCount);
      const std::uint32_t first_vertex = base + cmd.VtxOffset + *low;
      commands_.push_back({static_cast<Texture*>(cmd.GetTexID()), screen_clip(cmd.ClipRect, screen_height),
                           first_vertex, static_cast<std::uint32_t>(*high - *low) + 1u,
                           static_cast<std::uint32_t>(indices_.size()), cmd.ElemCount});
      for (const ImDrawIdx* index = first; index != first + cmd.ElemCount; ++index) {
        indices_.push_back(static_cast<std::uint32_t>(*index - *low));
      }
    }
  }
}

void GuiDrawList::build(render::BatchBuilder& builder) const {
  for (const Command& command : commands_) {
    builder.begin_item({nullptr, "gui", 0, 0}, render::StencilOp::None,
                       enclosing_pixels(command.clip));
    builder.begin_submesh({command.texture, render::ShaderKind::Sprite, Color::white(), Color::clear(), {}});
    const std::span<const render::Vertex> source = vertices(command);  // never empty
    // The stored indices are relative, so they are shifted by the builder's index for the
    // command's first vertex; the rest must follow it in order.
    const std::uint32_t first = builder.add_vertex(source.front());
    for (const render::Vertex& vertex : source.subspan(1)) builder.add_vertex(vertex);
    const std::span<const std::uint32_t> triangles = indices(command);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      builder.add_triangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    }
  }
}

}  // namespace engine::ui::gui
