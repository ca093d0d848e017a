#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/line_renderer.hpp"

namespace engine {
class SceneObject;
}

// A polyline drawn with the finger over one object. Every stroke is its own
// line renderer (the first on this object, later ones on children) holding
// that stroke's points in its object's space, so the line goes where the
// object goes; `pointsList` keeps every point of the scene (world, z 0), each once.
class FingerLine : public engine::Script {
 public:
  static constexpr float kWidth = 0.1F;
  static constexpr float kCameraZ = -10;

  // The current stroke's renderer (null before the first stroke).
  engine::Ref<engine::LineRenderer> line;
  std::vector<engine::Vector3> pointsList;
  bool isMousePressed = false;
  float dist = 0;
  engine::Vector3 mousePos;

  // The strokes drawn so far, in order.
  const std::vector<engine::Ref<engine::LineRenderer>>& Strokes() const { return strokes_; }

  // Whether the newest segment meets an earlier one (bounding boxes that
  // overlap, segments sharing an end point never meet).
  bool isLineCollide() const;
  static bool isLinesIntersect(engine::Vector3 a1, engine::Vector3 a2, engine::Vector3 b1, engine::Vector3 b2);

 protected:
  // Sets up the first renderer; `sorting_order` for every stroke.
  void SetUpLine(int sorting_order);
  // Distance from the pointer's point on the camera plane to (x, y, -10) of
  // the target; meaningful only for the (orthographic) main camera at z -10.
  float DistanceTo(const engine::SceneObject& target);
  void BeginStroke(engine::Color colour);
  void SetColours(engine::Color colour);
  // Adds the pointer's world point (z 0) unless the scene already holds it.
  void AddPointerPoint(engine::Color colour);

 private:
  struct ExactBits {
    std::uint32_t x, y, z;
    bool operator==(const ExactBits&) const = default;
  };
  struct ExactHash {
    std::size_t operator()(const ExactBits& bits) const;
  };
  engine::LineRenderer& NewRenderer();

  std::vector<engine::Ref<engine::LineRenderer>> strokes_;
  std::unordered_set<ExactBits, ExactHash> seen_;
  int sorting_order_ = 0;
  bool warned_camera_ = false;
};
