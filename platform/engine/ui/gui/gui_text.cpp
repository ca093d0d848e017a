/*
 * Draws styled text into a rect in three passes that share two member buffers. The runs are first
 * cut into measured words, stretches of spaces and newlines, these are then grouped into lines,
 * and only then can the lines be placed, since alignment needs the line count and widths. The
 * pieces point into the caller's runs, so they hold good only during one draw call.
 */
#include "engine/ui/gui/gui_text.hpp"

#include <algorithm>
#include <limits>

namespace engine::ui::gui {

namespace {

ImFont* font_of(const GuiFonts& fonts, const text::RichTextRun& run) { return run.bold ? fonts.bold : fonts.regular; }

float measure(ImFont* font, float size, std::string_view text) {
  // A zero wrap width leaves wrapping to break_lines, and the end pointer is needed because a
  // string_view need not end in a null.
  return font->CalcTextSizeA(size, std::numeric_limits<float>::max(), 0.0f, text.data(), text.data() + text.size()).x;
}

// The offset of a block of `length` inside `space`: 0, half or all of the rest.
float aligned(float space, float length, int column) { return (space - length) * 0.5f * static_cast<float>(column); }

}  // namespace

void GuiTextDrawer::split(const GuiFonts& fonts, float size, std::span<const text::RichTextRun> runs) {
  pieces_.clear();
  for (const text::RichTextRun& run : runs) {
    const std::string_view text = run.text;
    std::size_t at = 0;
    while (at < text.size()) {
      if (text[at] == '\n') {
        pieces_.push_back({text.substr(at, 1), &run, 0.0f, false, true});
        ++at;
        continue;
      }
      const bool space = text[at] == ' ';
      std::size_t end = at;
      while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
      const std::string_view piece = text.substr(at, end - at);
      pieces_.push_back({piece, &run, measure(font_of(fonts, run), size, piece), space, false});
      at = end;
    }
  }
}

void GuiTextDrawer::break_lines(float wrap_width) {
  lines_.assign(1, {});
  float pen = 0.0f;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& piece = pieces_[i];
    Line& line = lines_.back();
    // The pen test keeps a word wider than the rect on a line it starts. With wrap width 50, a
    // word of 30, a space of 5 and another word of 30 reach 65, so the second word starts a new
    // line and the first line's width stays 30.
    if (piece.line_break || (!piece.space && pen > 0.0f && pen + piece.width > wrap_width)) {
      line.end = i;
      // This may move the lines in memory, so `line` must not be used afterwards. The new line's
      // end is provisional until the next break or the end of the loop sets it.
      lines_.push_back({piece.line_break ? i + 1 : i, i, 0.0f});
      pen = 0.0f;
      if (piece.line_break) continue;
    }
    pen += piece.width;
    if (!piece.space) lines_.back().width = pen;
  }
  lines_.back().end = pieces_.size();
}

void GuiTextDrawer::draw(ImDrawList& list, const GuiFonts& fonts, const ImRect& rect,
                         std::span<const text::RichTextRun> runs, const GuiStyle& style) {
  const float size = static_cast<float>(std::max(1, style.font_size));
  split(fonts, size, runs);
  break_lines(style.word_wrap ? rect.GetWidth() : std::numeric_limits<float>::max());
  // The anchor counts row by row in threes: 5 gives row 1 and column 2, so middle and right.
  const int anchor = static_cast<int>(style.alignment);
  const float block = size * static_cast<float>(lines_.size());
  float y = rect.Min.y + aligned(rect.GetHeight(), block, anchor / 3);
  const ImU32 text_color = to_imgui_color(style.text_color);
  for (const Line& line : lines_) {
    float x = rect.Min.x + aligned(rect.GetWidth(), line.width, anchor % 3);
    for (std::size_t i = line.first; i < line.end; ++i) {
      const Piece& piece = pieces_[i];
      if (!piece.space) {
        const ImU32 color = piece.run->color ? to_imgui_color(*piece.run->color) : text_color;
        list.AddText(font_of(fonts, *piece.run), size, {x, y}, color, piece.text.data(),
                     piece.text.data() + piece.text.size());
      }
      x += piece.width;
    }
    y += size;
  }
}

}  // namespace engine::ui::gui
