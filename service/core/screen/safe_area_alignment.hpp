/*
 * Declares a component that pins its object once to the safe area or to the camera's rectangle.
 * The alignment and offset fields are the input of SetAlignment, which awake or start calls
 * depending on awakeApply.
 */
#pragma once

#include "engine/core/script.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/text/enum_table.hpp"

namespace engine {
// A forward declaration is enough here, as Camera is used only by reference.
class Camera;
}

namespace KWO::Utility {

// Pins its object like Alignment (without the relative form), to the
// device's safe area seen by GetScreen's camera with `relativeSafeArea`, else
// to the camera's visible world rectangle.
class SafeAreaAlignment : public engine::Script {
 public:
  // The numbers index the pin tables behind VerticalPin and HorizontalPin, so renumbering a value
  // changes the edge it stands for.
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

  bool awakeApply = true;
  bool relativeSafeArea = true;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  // World units, positive to the right and upwards: with hAlign right, -1 places the object one
  // unit inside the right edge.
  float xOffset = 0;
  float yOffset = 0;

  void SetAlignment();
  // Not static, unlike the one in Alignment, because the result depends on relativeSafeArea.
  engine::Vector2 CalculateOffsetForPosition(const engine::Camera& cam, hAlignment h, vAlignment v,
                                             engine::Vector3 position) const;

  void awake() override;
  void start() override;
};

ENGINE_ENUM_TABLE(SafeAreaAlignment::vAlignment, {SafeAreaAlignment::vAlignment::none, "none"},
                  {SafeAreaAlignment::vAlignment::top, "top"},
                  {SafeAreaAlignment::vAlignment::center, "center"},
                  {SafeAreaAlignment::vAlignment::bottom, "bottom"})
ENGINE_ENUM_TABLE(SafeAreaAlignment::hAlignment, {SafeAreaAlignment::hAlignment::none, "none"},
                  {SafeAreaAlignment::hAlignment::left, "left"},
                  {SafeAreaAlignment::hAlignment::center, "center"},
                  {SafeAreaAlignment::hAlignment::right, "right"})

}  // namespace KWO::Utility
