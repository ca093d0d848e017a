/*
 * Lays a label out on one line and paints it glyph by glyph onto a canvas. The text is decoded
 * into code points, which become pen positions through the face's advances and kerning. Those
 * positions serve both for measuring a line and for placing its glyphs, so the width used to fit
 * and centre a label matches what is painted.
 */
#include "placeholder_art/label_painter.hpp"

#include <cmath>
#include <vector>

#include "engine/render/text/font_face.hpp"
#include "engine/text/utf8.hpp"

namespace placeholder_art {

namespace {

std::vector<char32_t> code_points(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t at = 0; at < text.size();) {
    const auto decoded = engine::text::decode_code_point(text, at);
    out.push_back(decoded.code_point);
    at += decoded.length;
  }
  return out;
}

// Pen positions of each code point along the line, and the line's width after the last.
std::vector<int> pen_positions(const engine::render::FontFace& face, const std::vector<char32_t>& line) {
  // Ends up one longer than the line, so back() is the width and is valid even for an empty line.
  // With advances 10 and 8 and a kerning of -1, the result is 0, 9, 17.
  std::vector<int> pens;
  int pen = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i > 0) pen += face.kerning(line[i - 1], line[i]);
    pens.push_back(pen);
    pen += face.advance(line[i]);
  }
  pens.push_back(pen);
  return pens;
}

}  // namespace

LabelPainter::LabelPainter(std::shared_ptr<const engine::FontAsset> font) : font_(std::move(font)) {}

std::optional<int> LabelPainter::line_width(std::string_view text, int font_size) const {
  const auto face = engine::render::FontFace::open(font_, font_size, false);
  if (!face) return std::nullopt;
  return pen_positions(*face, code_points(text)).back();
}

bool LabelPainter::paint(Canvas& canvas, const Label& label, const Ink& ink) const {
  if (!session_.ok()) return false;
  // Shrinks a pixel at a time until the line fits, stopping at 1 even if it is still too wide. A
  // face that won't open measures as 0, which ends the loop and leaves the failure to the open
  // below it.
  int size = label.font_size;
  while (label.max_width > 0 && size > 1 && line_width(label.text, size).value_or(0) > label.max_width) --size;
  const auto face = engine::render::FontFace::open(font_, size, false);
  if (!face) return false;
  const auto line = code_points(label.text);
  const auto pens = pen_positions(*face, line);
  const int left = static_cast<int>(std::lround(label.x - static_cast<float>(pens.back()) / 2.0f));
  // The line box spans ascent above the baseline to descent (negative) below it.
  const int baseline = static_cast<int>(std::lround(label.y + static_cast<float>(face->ascent() + face->descent()) / 2.0f));
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto glyph = face->rasterize(line[i]);
    for (int row = 0; row < glyph.image.height; ++row) {
      for (int column = 0; column < glyph.image.width; ++column) {
        const float coverage = static_cast<float>(glyph.image.pixel(column, row).a) / 255.0f;
        // Glyph rows count upwards from the baseline while canvas rows count down. With the
        // baseline at 20, glyph.y 0 and row 0 land on y 19, just above it.
        canvas.paint(left + pens[i] + glyph.x + column, baseline - 1 - (glyph.y + row), ink, coverage);
      }
    }
  }
  return true;
}

}  // namespace placeholder_art
