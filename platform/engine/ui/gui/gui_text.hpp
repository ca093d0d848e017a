#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/render/text/rich_text.hpp"
#include "engine/ui/gui/gui_style.hpp"

namespace engine::ui::gui {

inline ImU32 to_imgui_color(const Color& color) {
  return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

struct GuiFonts {
  ImFont* regular = nullptr;
  ImFont* bold = nullptr;
};

// Lays styled runs out in a rect and draws them into an ImGui draw list:
// lines break at '\n' and, with word wrap, before a word that would pass the
// rect's right edge; each line is placed by the style's alignment and the
// block of lines likewise vertically. Bold runs use the bold face, a run's
// colour tag overrides the style's text colour. Scratch buffers are kept
// between calls.
class GuiTextDrawer {
 public:
  void draw(ImDrawList& list, const GuiFonts& fonts, const ImRect& rect, std::span<const text::RichTextRun> runs,
            const GuiStyle& style);

 private:
  struct Piece {
    std::string_view text;
    const text::RichTextRun* run = nullptr;
    float width = 0.0f;
    bool space = false;
    bool line_break = false;
  };
  struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0.0f;  // up to the end of its last word
  };

  void split(const GuiFonts& fonts, float size, std::span<const text::RichTextRun> runs);
  void break_lines(float wrap_width);

  std::vector<Piece> pieces_;
  std::vector<Line> lines_;
};

}  // namespace engine::ui::gui
