#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

// The import sidecar of a sprite ("<file>.png.import.json"), every key optional:
//   {"pixels_per_unit": 64, "pivot": [0.5, 0],
//    "slices": [{"name": "eye", "rect": [0, 0, 16, 16], "pivot": [0.5, 0.5]}]}
// Rects are in pixels from the image's bottom-left corner; pivots are
// normalized within their rect.
struct SpriteImportSettings {
  struct Slice {
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
  };

  float pixels_per_unit = 100.0f;
  Vector2 pivot{0.5f, 0.5f};
  std::vector<Slice> slices;

  // Nothing (and the reason in `error`) for malformed JSON or a value of the
  // wrong type.
  static std::optional<SpriteImportSettings> parse(std::string_view json, std::string* error);
};

}  // namespace engine
