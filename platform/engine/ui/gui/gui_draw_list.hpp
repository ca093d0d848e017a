#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace engine::render {
class BatchBuilder;
}

namespace engine::ui::gui {

// A frame of overlay geometry in screen pixels (origin bottom left): meshes
// in drawing order, each clipped to an optional screen rect. Consecutive
// pieces with one texture and clip share a command.
class GuiDrawList {
 public:
  struct Command {
    std::optional<Rect> clip;
    UiSubmesh mesh;
  };

  void clear() { commands_.clear(); }
  // A quad over `rect` with the UVs of `uv` (min/max); null samples white.
  void add_quad(Texture* texture, const Rect& rect, const Rect& uv, const Color& color, const std::optional<Rect>& clip);
  void add_rect(const Rect& rect, const Color& color, const std::optional<Rect>& clip) {
    add_quad(nullptr, rect, {0, 0, 1, 1}, color, clip);
  }

  const std::vector<Command>& commands() const { return commands_; }
  void build(render::BatchBuilder& builder) const;

 private:
  std::vector<Command> commands_;
};

}  // namespace engine::ui::gui
