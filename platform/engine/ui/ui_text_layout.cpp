/*
 * Lays out text in a rect, measuring in scaled pixels and returning glyphs in the rect's local
 * units. The text is split into styled runs, Wrapper turns overflow into '\n', and markup_of()
 * writes the kept lines back as tagged text for layout_text(). The resulting glyphs are then
 * scaled down and moved to the anchor. Best fit repeats the wrapping from the largest size down
 * until one fits.
 */
#include "engine/ui/ui_text_layout.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/render/text/font_library.hpp"
#include "engine/render/text/rich_text.hpp"
#include "engine/render/texture.hpp"
#include "engine/text/utf8.hpp"

namespace engine::ui {

namespace {

struct Piece {
  std::string text;
  bool bold = false;
  std::optional<Color> color;
};

struct Wrapped {
  std::vector<Piece> runs;
  // Starts at 1, so empty text still counts as one line.
  std::size_t line_count = 1;
  float widest = 0.0f;
};

std::vector<Piece> runs_of(std::string_view text, const UiTextSettings& settings) {
  std::vector<Piece> runs;
  if (!settings.rich_text) return {{std::string(text), settings.bold, std::nullopt}};
  for (auto& run : text::parse_rich_text(text)) runs.push_back({run.text, run.bold || settings.bold, run.color});
  return runs;
}

// Inserts line breaks so no line is wider than `width` pixels (when wrapping).
class Wrapper {
 public:
  Wrapper(FontLibrary& fonts, const UiTextSettings& settings, int pixel_size, float width)
      : fonts_(fonts), settings_(settings), pixel_size_(pixel_size), width_(width) {}

  // Line width and the last space carry over from run to run, so a break may land in an earlier
  // run than the current one. The result is moved out, so a Wrapper serves one call.
  Wrapped wrap(const std::vector<Piece>& runs) {
    for (std::size_t r = 0; r < runs.size(); ++r) {
      out_.runs.push_back({"", runs[r].bold, runs[r].color});
      render::GlyphAtlas* atlas = fonts_.atlas(settings_.font, pixel_size_, runs[r].bold);
      const std::string& text = runs[r].text;
      for (std::size_t pos = 0; pos < text.size();) {
        const auto decoded = text::decode_code_point(text, pos);
        add(atlas, decoded.code_point, text.substr(pos, decoded.length));
        pos += decoded.length;
      }
    }
    // The last line ends without a break, so its width is counted here.
    out_.widest = std::max(out_.widest, line_width_);
    return std::move(out_);
  }

 private:
  struct Mark {
    std::size_t run;
    std::size_t offset;
    float width_before;  // line width up to the space: the broken line's
    float width_after;   // line width after the space
  };

  void add(render::GlyphAtlas* atlas, char32_t code_point, std::string bytes) {
    if (code_point == U'\n') {
      new_line();
      out_.runs.back().text += '\n';
      return;
    }
    // Without an atlas the advance is 0, so such a run never causes a wrap.
    const float advance = atlas ? fonts_.resolve(*atlas, code_point, pixel_size_, false).glyph->advance : 0.0f;
    // A line that is still empty is not broken, so a character wider than the rect gets a line to
    // itself. A space never triggers the break and may hang past the edge.
    if (settings_.wrap && line_width_ + advance > width_ && line_width_ > 0.0f && code_point != U' ') break_line();
    // Recorded before the space is appended, so the current text size is the offset it will have.
    if (code_point == U' ') space_ = Mark{out_.runs.size() - 1, out_.runs.back().text.size(), line_width_, line_width_ + advance};
    out_.runs.back().text += bytes;
    line_width_ += advance;
  }

  void break_line() {
    if (space_) {
      // The space becomes the break; what followed it starts the new line.
      out_.runs[space_->run].text[space_->offset] = '\n';
      // At 10 pixels a character and width 45, "ab cd" breaks at 'd': the line is 40 wide, the
      // space ended at 30, so 'c' starts the new line with 10 and the old line counts as 20.
      const float rest = line_width_ - space_->width_after;
      out_.widest = std::max(out_.widest, space_->width_before);
      ++out_.line_count;
      line_width_ = rest;
      space_.reset();
      return;
    }
    // With no space on the line, the word itself is split before the current character.
    out_.runs.back().text += '\n';
    new_line();
  }

  void new_line() {
    out_.widest = std::max(out_.widest, line_width_);
    ++out_.line_count;
    line_width_ = 0.0f;
    space_.reset();
  }

  FontLibrary& fonts_;
  const UiTextSettings& settings_;
  int pixel_size_;
  float width_;
  Wrapped out_;
  float line_width_ = 0.0f;
  std::optional<Mark> space_;
};

std::string colour_tag(const Color& colour) {
  const Color32 c = Texture::to_color32(colour);
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

// The runs back as markup for the renderer's layout, keeping the first `lines` lines.
std::string markup_of(const std::vector<Piece>& runs, bool rich, std::size_t lines) {
  std::string out;
  std::size_t line = 0;
  for (const Piece& run : runs) {
    std::string text = run.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n' && ++line >= lines) {
        text.resize(i);
        break;
      }
    }
    if (text.empty()) continue;
    // Tags go around the text after it has been cut, so truncation cannot remove a closing tag.
    if (rich && run.color) text = fmt::format("<color={}>{}</color>", colour_tag(*run.color), text);
    if (rich && run.bold) text = fmt::format("<b>{}</b>", text);
    out += text;
    if (line >= lines) break;
  }
  return out;
}

float line_height_at(FontLibrary& fonts, const UiTextSettings& settings, int pixel_size) {
  render::GlyphAtlas* atlas = fonts.atlas(settings.font, pixel_size, false);
  return atlas ? static_cast<float>(atlas->face().line_height()) * settings.line_spacing : 0.0f;
}

// Lines that fit whole in `height` pixels.
std::size_t lines_fitting(FontLibrary& fonts, const UiTextSettings& settings, int pixel_size, float height) {
  render::GlyphAtlas* atlas = fonts.atlas(settings.font, pixel_size, false);
  if (!atlas) return 0;
  const float first = static_cast<float>(atlas->face().ascent() - atlas->face().descent());
  const float step = line_height_at(fonts, settings, pixel_size);
  // The small tolerances here and below keep rounding errors from costing a line that just fits.
  if (height + 0.01f < first || step <= 0.0f) return 0;
  // The first line needs ascent minus descent, each further one a full step: with first = 20, step
  // = 24 and height 70, 50 / 24 leaves room for 2 more, so 3 lines.
  return 1 + static_cast<std::size_t>(std::floor((height - first) / step + 0.01f));
}

// Never below 1: size 14 at scale 1.5 gives 21, and a tiny scale still gives a usable size.
int pixels(int size, float scale) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))); }

}  // namespace

UiTextLayout layout_ui_text(FontLibrary& fonts, std::string_view text, const UiTextSettings& settings, const Rect& rect) {
  const float scale = settings.scale_factor > 0.0f ? settings.scale_factor : 1.0f;
  const std::vector<Piece> runs = runs_of(text, settings);
  const float width = rect.width * scale;
  const float height = rect.height * scale;
  int size = settings.font_size;
  Wrapped wrapped;
  if (settings.best_fit) {
    // The minimum stands when no candidate fits.
    size = settings.best_fit_min;
    for (int candidate = settings.best_fit_max; candidate >= settings.best_fit_min; --candidate) {
      Wrapped attempt = Wrapper(fonts, settings, pixels(candidate, scale), width).wrap(runs);
      // The width is checked as well as the line count, because a line can stay too wide with
      // wrapping off or with a single wide character.
      if (attempt.widest <= width && attempt.line_count <= lines_fitting(fonts, settings, pixels(candidate, scale), height)) {
        size = candidate;
        break;
      }
    }
  }
  const int pixel_size = pixels(size, scale);
  wrapped = Wrapper(fonts, settings, pixel_size, width).wrap(runs);
  std::size_t lines = wrapped.line_count;
  if (settings.truncate) lines = std::min(lines, lines_fitting(fonts, settings, pixel_size, height));
  UiTextLayout result;
  result.font_size = size;
  result.line_count = lines;
  // Not even one line fits, so the result has a font size but no glyphs.
  if (lines == 0) return result;
  // The alignment counts three columns per row: value 5 gives column 2 and row 1, which anchors at
  // the right edge, halfway down.
  const int column = static_cast<int>(settings.alignment) % 3;
  const int row = static_cast<int>(settings.alignment) / 3;
  // The bold setting reaches the renderer as a tag, so it needs markup even with rich text off.
  const bool markup = settings.rich_text || settings.bold;
  TextStyle style{settings.font, pixel_size, settings.line_spacing, settings.alignment,
                  static_cast<TextAlignment>(column), markup};
  result.layout = layout_text(fonts, markup_of(wrapped.runs, markup, lines), style);
  const Vector2 anchor{rect.x + rect.width * 0.5f * static_cast<float>(column),
                       rect.max().y - rect.height * 0.5f * static_cast<float>(row)};
  const float to_units = 1.0f / scale;
  for (PlacedGlyph& glyph : result.layout.glyphs) {
    // Glyph positions are pixels relative to the anchor: at scale 2, an offset of 30 pixels
    // becomes 15 local units.
    glyph.min = anchor + glyph.min * to_units;
    glyph.max = anchor + glyph.max * to_units;
  }
  return result;
}

}  // namespace engine::ui
