#pragma once

#include "engine/core/script.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/text/enum_table.hpp"

namespace engine {
class Camera;
}

namespace KWO {

// Pins its object to an edge or the centre of the visible world rectangle of
// the camera that GetScreen finds, once: at creation with `awakeApply`, else
// at the first frame. `relative` counts both alignments as centerRelative.
// Offsets are world units, or fractions of the half size for centerRelative.
class Alignment : public engine::Script {
 public:
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };

  bool awakeApply = true;
  bool relative = false;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;
  float yOffset = 0;

  void SetAlignment();
  // Turns the current placement into the relative form: the centerRelative
  // offsets of the current position, with both alignments centerRelative.
  void GetRelativePosition();
  static engine::Vector2 CalculateOffsetForPosition(const engine::Camera& cam, hAlignment h, vAlignment v,
                                                    engine::Vector3 position);

  void awake() override;
  void start() override;
};

ENGINE_ENUM_TABLE(Alignment::vAlignment, {Alignment::vAlignment::none, "none"},
                  {Alignment::vAlignment::top, "top"}, {Alignment::vAlignment::center, "center"},
                  {Alignment::vAlignment::bottom, "bottom"},
                  {Alignment::vAlignment::centerRelative, "centerRelative"})
ENGINE_ENUM_TABLE(Alignment::hAlignment, {Alignment::hAlignment::none, "none"},
                  {Alignment::hAlignment::left, "left"}, {Alignment::hAlignment::center, "center"},
                  {Alignment::hAlignment::right, "right"},
                  {Alignment::hAlignment::centerRelative, "centerRelative"})

}  // namespace KWO
