/*
 * Turns waypoints into a curve that can be walked by distance. Points are filled first, then
 * measure() builds the cumulative lengths, and only then can distances be looked up; changed
 * points need a new measure().
 */
#include "tween/path_shape.hpp"

#include <algorithm>

namespace engine::tw {

void PathShape::clear() {
  points_.clear();
  lengths_.clear();
}

// Needs segment + 1 to be a valid point. The cubic passes through its waypoints: u = 0 gives p1
// and u = 1 gives p2.
Vector3 PathShape::evaluate(std::size_t segment, float u) const {
  const Vector3 p1 = points_[segment];
  const Vector3 p2 = points_[segment + 1];
  if (type == PathType::Linear) return p1 + (p2 - p1) * u;
  // End points stand in for their missing outer neighbours.
  const Vector3 p0 = segment == 0 ? p1 : points_[segment - 1];
  const Vector3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
  const float u2 = u * u;
  const float u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

// Three points give 21 entries: the leading 0 and ten per segment.
void PathShape::measure() {
  lengths_.clear();
  lengths_.push_back(0.0f);
  if (points_.size() < 2) return;
  Vector3 previous = points_.front();
  for (std::size_t segment = 0; segment + 1 < points_.size(); ++segment) {
    for (int sample = 1; sample <= kPathResolution; ++sample) {
      const Vector3 point = evaluate(segment, static_cast<float>(sample) / kPathResolution);
      lengths_.push_back(lengths_.back() + (point - previous).magnitude());
      previous = point;
    }
  }
}

// Waypoint 2 reads entry 20; an index past the end gets the full length.
float PathShape::waypoint_distance(int index) const {
  const auto sample = static_cast<std::size_t>(index) * kPathResolution;
  return lengths_[std::min(sample, lengths_.size() - 1)];
}

Vector3 PathShape::point_at(float distance) const {
  if (points_.size() < 2) return points_.empty() ? Vector3{} : points_.front();
  distance = std::clamp(distance, 0.0f, length());
  // First sample whose cumulative length reaches the distance.
  const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
  const auto sample = static_cast<std::size_t>(std::min(it, lengths_.end() - 1) - lengths_.begin());
  const float before = lengths_[sample - 1];
  const float span = lengths_[sample] - before;
  // Repeated points give a zero span, which must not be divided by.
  const float within = span > 0 ? (distance - before) / span : 1.0f;
  // Sample 13 with within 0.5 lies in segment 1 at u = (2 + 0.5) / 10 = 0.25.
  const std::size_t segment = (sample - 1) / kPathResolution;
  const float u = (static_cast<float>((sample - 1) % kPathResolution) + within) / kPathResolution;
  return evaluate(segment, u);
}

}  // namespace engine::tw
