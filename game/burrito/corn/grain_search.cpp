/*
 * Splits the transparent holes of a cob picture into grains by flood fill. FindAllGrain scans for
 * free pixels, hands each one to CalculateClosedRegion as a seed and keeps the region only if it
 * stayed off the border. The result picture doubles as the visited map, so the scan and the fill
 * both rely on the marks written there.
 */
#include "game/burrito/corn/grain_search.hpp"

#include <cstddef>
#include <utility>

namespace PaintingSpriteNamespace {

namespace {

constexpr std::uint8_t kMark = 255;

struct Pictures {
  std::span<const std::uint8_t> cob;
  std::span<std::uint8_t> result;
  int width;
  int height;

  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
  // Coordinates outside the picture count as not free, so the fill can probe the neighbours of
  // border pixels unchecked. In a picture 10 wide, pixel (2, 1) has index 12 and its alpha is byte
  // 51.
  bool Free(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const std::size_t alpha = Index(x, y) * 4 + 3;
    return cob[alpha] == 0 && result[alpha] == 0;
  }
  void Mark(int x, int y) {
    const std::size_t first = Index(x, y) * 4;
    for (std::size_t c = 0; c < 4; ++c) result[first + c] = kMark;
  }
  bool OnEdge(const Point& p) const { return p.x == 0 || p.y == 0 || p.x == width - 1 || p.y == height - 1; }
};

// The list is its own queue: it grows while it is walked.
std::vector<Point> CalculateClosedRegion(Pictures& pictures, int x, int y, bool& closed) {
  std::vector<Point> region{Point(x, y)};
  pictures.Mark(x, y);
  closed = true;
  for (std::size_t i = 0; i < region.size(); ++i) {
    // A copy, because push_back below may reallocate the list and leave a reference dangling.
    const Point at = region[i];
    // The fill goes on after touching the edge: the whole open region must be marked, or the scan
    // would seed it again.
    if (pictures.OnEdge(at)) closed = false;
    for (const Point next : {Point(at.x - 1, at.y), Point(at.x + 1, at.y), Point(at.x, at.y - 1), Point(at.x, at.y + 1)}) {
      if (!pictures.Free(next.x, next.y)) continue;
      // Marked on queueing, so a pixel with two queued neighbours enters the list once.
      pictures.Mark(next.x, next.y);
      region.push_back(next);
    }
  }
  return region;
}

}  // namespace

int GrainMap::GrainAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return -1;
  return labels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

GrainMap FindAllGrain(std::span<const std::uint8_t> cob, std::span<std::uint8_t> result, int width, int height) {
  GrainMap map{.grains = {}, .labels = {}, .width = width, .height = height};
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (width <= 0 || height <= 0 || cob.size() < pixels * 4 || result.size() < pixels * 4) return map;
  map.labels.assign(pixels, -1);
  Pictures pictures{.cob = cob, .result = result, .width = width, .height = height};
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (!pictures.Free(x, y)) continue;
      bool closed = true;
      std::vector<Point> region = CalculateClosedRegion(pictures, x, y, closed);
      if (!closed) continue;
      const int label = static_cast<int>(map.grains.size());
      for (const Point& p : region) map.labels[pictures.Index(p.x, p.y)] = label;
      map.grains.emplace_back(std::move(region));
    }
  }
  return map;
}

}  // namespace PaintingSpriteNamespace
