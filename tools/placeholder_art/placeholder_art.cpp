/*
 * Carries a parsed description out to disk: sprites become PNG files with optional import
 * sidecars, and tones become sound files. A sprite's shapes are painted onto one canvas, which
 * supplies both the main picture and the holes picture. A failed step returns false up through the
 * callers, so the work ends at the first failure and leaves what was already written in place.
 */
#include "placeholder_art/placeholder_art.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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
  // Borrowed references: the painter is built for a single std::visit call and must not outlive
  // it.
  Canvas& canvas;
  const LabelPainter& labels;
  const Ink& ink;

  bool operator()(const Label& label) const { return labels.paint(canvas, label, ink); }
  // Takes the forms other than Label, for which the plain overload above is the better match. A
  // new outline type therefore needs only a matching Canvas::fill.
  template <class Outline>
  bool operator()(const Outline& outline) const {
    canvas.fill(outline, ink);
    return true;
  }
};

// The sprite's import sidecar beside its picture when the description sets
// what it holds; a sidecar left from an earlier description goes.
bool write_import_settings(const SpriteDescription& sprite, const std::string& png_path) {
  const std::string path = png_path + ".import.json";
  std::string error;
  if (!sprite.pivot && !sprite.pixels_per_unit) {
    // With nothing to store, success means that no sidecar is left: either there was none or it
    // was deleted. A failed delete falls through to the log call shared with the write.
    if (!engine::fs::file_exists(path) || engine::fs::delete_file(path, &error)) return true;
  } else {
    nlohmann::json settings = nlohmann::json::object();
    // Only the members that the description gives are written, so the engine's defaults still
    // apply to the other one.
    if (sprite.pixels_per_unit) settings["pixels_per_unit"] = *sprite.pixels_per_unit;
    if (sprite.pivot) settings["pivot"] = {sprite.pivot->x, sprite.pivot->y};
    if (engine::fs::write_text(path, settings.dump() + "\n", &error)) return true;
  }
  engine::log_error(error);
  return false;
}

bool write_picture(const engine::CpuImage& image, const std::string& path) {
  std::string error;
  if (!placeholder_sounds::create_parent_folders(path)) return false;
  if (engine::write_png(image, path, &error)) return true;
  engine::log_error(error);
  return false;
}

// A holes picture shares the sprite's import settings, so both align.
bool write_sprite(const SpriteDescription& sprite, const std::string& folder, const LabelPainter& labels) {
  const auto canvas = paint_sprite(sprite, labels);
  if (!canvas) {
    engine::log_error(fmt::format("The placeholder sprite '{}' has a label that cannot be drawn", sprite.path));
    return false;
  }
  const std::string path = engine::fs::join(folder, sprite.path + ".png");
  // The picture goes first because writing it creates the folder that the sidecar is then placed
  // in.
  if (!write_picture(canvas->image(), path) || !write_import_settings(sprite, path)) return false;
  if (!sprite.holes) return true;
  const std::string holes_path = engine::fs::join(folder, sprite.holes->path + ".png");
  return write_picture(canvas->holes_picture(sprite.holes->color), holes_path) &&
         write_import_settings(sprite, holes_path);
}

}  // namespace

std::optional<Canvas> paint_sprite(const SpriteDescription& sprite, const LabelPainter& labels) {
  Canvas canvas(sprite.width, sprite.height);
  for (const Shape& shape : sprite.shapes) {
    // One label that can't be drawn discards the whole canvas, so an incomplete sprite is not
    // saved.
    if (!std::visit(ShapePainter{canvas, labels, shape.ink}, shape.form)) return std::nullopt;
  }
  return canvas;
}

// For callers that need just the pixels: the canvas, with its record of cleared holes, is dropped
// on return.
std::optional<engine::CpuImage> render_sprite(const SpriteDescription& sprite, const LabelPainter& labels) {
  auto canvas = paint_sprite(sprite, labels);
  if (!canvas) return std::nullopt;
  return canvas->image();
}

bool write_description(const Description& description, const std::string& root, const LabelPainter& labels) {
  const std::string folder = engine::fs::join(root, kResourcesFolder);
  // All sprites are written before the first tone, so a sprite that fails means no tone is
  // written.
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
