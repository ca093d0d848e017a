#pragma once

#include <optional>
#include <string>

#include "engine/assets/cpu_image.hpp"
#include "placeholder_art/canvas.hpp"
#include "placeholder_art/description.hpp"
#include "placeholder_art/label_painter.hpp"

namespace placeholder_art {

// The sprite's shapes painted in order over a transparent canvas; nothing when a
// label cannot be drawn.
std::optional<Canvas> paint_sprite(const SpriteDescription& sprite, const LabelPainter& labels);
// The painted canvas's image.
std::optional<engine::CpuImage> render_sprite(const SpriteDescription& sprite, const LabelPainter& labels);

// Writes every sprite as <root>/Resources/<path>.png (and its holes picture,
// if it names one, beside it under its own path) and every tone as
// <root>/Resources/<path>.wav, creating folders; false at the first failure (logged).
bool write_description(const Description& description, const std::string& root, const LabelPainter& labels);

}  // namespace placeholder_art
