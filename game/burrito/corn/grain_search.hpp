#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/rolls/painting/point.hpp"

// The corn picture's pixel work over RGBA8 bytes (row 0 at the bottom).
namespace PaintingSpriteNamespace {

// A texture pixel: the reveal painters' point.
using Point = Roles::Point;

// One grain: its pixels in the order the fill reached them, the seed first.
class Grain {
 public:
  explicit Grain(std::vector<Point> pixels) : m_Pixels(std::move(pixels)) {}
  const std::vector<Point>& Pixels() const { return m_Pixels; }

 private:
  std::vector<Point> m_Pixels;
};

// The grains found in a cob picture and which grain holds each pixel.
struct GrainMap {
  std::vector<Grain> grains;
  std::vector<int> labels;  // per pixel: the grain's index, or -1
  int width = 0;
  int height = 0;

  // The first grain in list order holding the pixel, or -1.
  int GrainAt(int x, int y) const;
};

// Every closed transparent hole of `cob` (alpha exactly 0), found column by
// column (x outer, y inner) by a 4-neighbour breadth-first fill that marks
// `result` opaque white; a region touching the edge is dropped but stays
// marked. `result` must start transparent.
GrainMap FindAllGrain(std::span<const std::uint8_t> cob, std::span<std::uint8_t> result, int width, int height);

}  // namespace PaintingSpriteNamespace
