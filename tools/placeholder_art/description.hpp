#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"

// Placeholder art described in a small JSON file: sprites drawn from shapes and
// tones synthesised from sine waves. The format is documented in docs/assets.md.
namespace placeholder_art {

// Pixel coordinates are measured from the sprite's top-left corner, y down.
struct RoundedRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float radius = 0.0f;  // corner radius; beyond half the shorter side it is that half
};

struct Circle {
  float x = 0.0f;  // centre
  float y = 0.0f;
  float radius = 0.0f;
};

struct Ellipse {
  float x = 0.0f;  // centre
  float y = 0.0f;
  float radius_x = 0.0f;  // half the width and half the height, above 0
  float radius_y = 0.0f;
};

// One line of UTF-8 text centred on (x, y).
struct Label {
  std::string text;
  float x = 0.0f;
  float y = 0.0f;
  int font_size = 0;      // em height in pixels
  float max_width = 0.0f;  // > 0: the font size shrinks until the line fits
};

// How a shape changes the pixels it covers.
struct Ink {
  engine::Color color;  // blended over what is below (unused by a cut-out)
  bool hard = false;    // a pixel is covered wholly when its centre is inside, else not at all
  bool cut = false;     // covered pixels lose their alpha instead of taking the colour
  bool hole = false;    // (cut-outs only) the pixels it clears belong to the sprite's holes picture
};

struct Shape {
  std::variant<RoundedRect, Circle, Ellipse, Label> form;
  Ink ink;
};

// A second picture of the sprite's size, opaque in `color` exactly on the
// pixels that the sprite's hole cut-outs cleared and nothing painted again.
struct HolesPicture {
  std::string path;
  engine::Color color;
};

struct SpriteDescription {
  std::string path;  // resource path below Resources/, without suffix
  int width = 0;
  int height = 0;
  std::vector<Shape> shapes;  // painted in order, later ones over earlier ones
  // Written to the sprite's import sidecar when given; the engine's defaults otherwise.
  std::optional<engine::Vector2> pivot = std::nullopt;  // normalized, (0, 0) the bottom-left corner
  std::optional<float> pixels_per_unit = std::nullopt;
  std::optional<HolesPicture> holes = std::nullopt;
};

struct ToneDescription {
  std::string path;
  double seconds = 0.0;
  std::vector<double> frequencies;  // mixed at equal levels
  float volume = 0.0f;
  // A loop joins its end to its start; a one-shot fades in and out.
  bool loop = false;
};

struct Description {
  std::vector<SpriteDescription> sprites;
  std::vector<ToneDescription> tones;
};

// Nothing, with the reason (naming the entry and the member), when the text is
// not a valid description.
std::optional<Description> parse_description(std::string_view json, std::string* error);

}  // namespace placeholder_art
