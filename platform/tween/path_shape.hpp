#pragma once

#include <vector>

#include "engine/math/vector3.hpp"

namespace engine::tw {

enum class PathType { Linear, CatmullRom };
// Stored with the path; movement is the same in both modes.
enum class PathMode { Full3D, SideScroller2D };

// Samples per segment for the arc-length table.
inline constexpr int kPathResolution = 10;

// Waypoints and their arc-length table. Buffers keep their capacity when the
// shape is reused, so pooled shapes stop allocating once warm.
class PathShape {
 public:
  void clear();
  std::vector<Vector3>& points() { return points_; }
  const std::vector<Vector3>& points() const { return points_; }
  PathType type = PathType::Linear;
  PathMode mode = PathMode::Full3D;

  // Builds the length table over the current points.
  void measure();
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // Distance along the path at which waypoint `index` is reached.
  float waypoint_distance(int index) const;
  // The point at a travelled distance, clamped to the path.
  Vector3 point_at(float distance) const;

 private:
  Vector3 evaluate(std::size_t segment, float u) const;

  std::vector<Vector3> points_;
  std::vector<float> lengths_;  // cumulative, kPathResolution samples per segment
};

}  // namespace engine::tw
