#include "placeholder_art/placeholder_art.hpp"

#include <fmt/format.h>

#include "engine/assets/png_codec.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "placeholder_art/canvas.hpp"
#include "placeholder_art/tone.hpp"
#include "placeholder_sounds/placeholder_sounds.hpp"

namespace placeholder_art {

namespace {

constexpr std::string_view kResourcesFolder = "Resources";

// Paints one shape; false when it is a label that cannot be drawn.
struct ShapePainter {
  Canvas& canvas;
  const LabelPainter& labels;
  engine::Color color;

  bool operator()(const RoundedRect& rect) const {
    canvas.fill(rect, color);
    return true;
  }
  bool operator()(const Circle& circle) const {
    canvas.fill(circle, color);
    return true;
  }
  bool operator()(const Label& label) const { return labels.paint(canvas, label, color); }
};

bool write_sprite(const SpriteDescription& sprite, const std::string& folder, const LabelPainter& labels) {
  const auto image = render_sprite(sprite, labels);
  if (!image) {
    engine::log_error(fmt::format("The placeholder sprite '{}' has a label that cannot be drawn", sprite.path));
    return false;
  }
  const std::string path = engine::fs::join(folder, sprite.path + ".png");
  std::string error;
  if (!placeholder_sounds::create_parent_folders(path)) return false;
  if (engine::write_png(*image, path, &error)) return true;
  engine::log_error(error);
  return false;
}

}  // namespace

std::optional<engine::CpuImage> render_sprite(const SpriteDescription& sprite, const LabelPainter& labels) {
  Canvas canvas(sprite.width, sprite.height);
  for (const Shape& shape : sprite.shapes) {
    if (!std::visit(ShapePainter{canvas, labels, shape.color}, shape.form)) return std::nullopt;
  }
  return canvas.image();
}

bool write_description(const Description& description, const std::string& root, const LabelPainter& labels) {
  const std::string folder = engine::fs::join(root, kResourcesFolder);
  for (const SpriteDescription& sprite : description.sprites) {
    if (!write_sprite(sprite, folder, labels)) return false;
  }
  for (const ToneDescription& tone : description.tones) {
    const auto clip = make_tone(tone);
    if (!clip || !placeholder_sounds::write_sound(*clip, folder, tone.path)) return false;
  }
  return true;
}

}  // namespace placeholder_art
