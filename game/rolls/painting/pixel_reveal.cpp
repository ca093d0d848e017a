/*
 * Decides which pixels a stroke covers and copies them from the example bytes into the working
 * copy. A brush step maps and clamps its centre, cuts a window around it and offers the pixels
 * inside the brush to Canvas::Write; DrawRectangle does the same for the band between two distant
 * points. Write checks bounds, applies the rule and widens the touched box, while SweepRows copies
 * on its own and ignores the rule. No state is kept outside the canvas.
 */
#include "game/rolls/painting/pixel_reveal.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace PixelReveal {

namespace {

constexpr std::size_t kBytes = 4;
constexpr std::size_t kAlpha = 3;
constexpr std::uint8_t kOpaque = 255;
// Mapped positions stay far inside the int range, so later +-1 and radii cannot overflow.
constexpr float kMaxMapped = 1.0e9F;
constexpr float kEllipseAcross = 0.6F;

int RoundToInt(float value) {
  // Clamping lets a NaN through, and converting one to int is undefined, so it is caught first.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(value, -kMaxMapped, kMaxMapped)));
}

int RoundTowardZero(float value) {
  // This variant drops the fraction: 7.9 becomes 7 and -7.9 becomes -7.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -kMaxMapped, kMaxMapped));
}

// A line y = a + s x through two corners; none when they share an x (or coincide).
struct Line {
  float a;
  float s;
  float at(int x) const { return a + s * static_cast<float>(x); }
};

bool LineThrough(const Roles::Point& p1, const Roles::Point& p2, Line& line) {
  if (p1.x == p2.x) return false;
  const float slope = static_cast<float>(p2.y - p1.y) / static_cast<float>(p2.x - p1.x);
  line = {static_cast<float>(p1.y) - slope * static_cast<float>(p1.x), slope};
  return true;
}

// The two points of the perpendicular through `end` at distance r, minus root first.
void AddPerpendicularCorners(const Roles::Point& end, float k, int radius, std::vector<Roles::Point>& corners) {
  const float ex = static_cast<float>(end.x);
  const float ey = static_cast<float>(end.y);
  // k must be finite and not zero; DrawRectangle ensures it by sending level and upright strokes
  // to FillBox.
  const float l = -1.0F / k;
  const float c = ey + ex / k;
  // Putting y = c + l x into the circle of the radius around `end` gives a x^2 + b x + cc = 0. For
  // end (0, 0), k = 1 and radius 10 that is 2 x^2 - 100 = 0, so x is about -7.07 and 7.07 and the
  // corners are (-7, 7) and (7, -7).
  const float a = l * l + 1.0F;
  const float b = 2.0F * l * (c - ey) - 2.0F * ex;
  const float cc = ex * ex + (c - ey) * (c - ey) - static_cast<float>(radius) * static_cast<float>(radius);
  // Rounding can push the discriminant slightly below 0, where the square root would be NaN.
  const float root = std::sqrt(std::max(0.0F, b * b - 4.0F * a * cc));
  for (const float sign : {-1.0F, 1.0F}) {
    const float x = (-b + sign * root) / (2.0F * a);
    corners.emplace_back(RoundTowardZero(x), RoundTowardZero(c + l * x));
  }
}

}  // namespace

void Box::add(int x, int y) {
  // The first pixel replaces the box; merging with the initial zeros would stretch it to the
  // origin.
  if (empty()) {
    *this = {x, y, x + 1, y + 1};
    return;
  }
  x0 = std::min(x0, x);
  y0 = std::min(y0, y);
  x1 = std::max(x1, x + 1);
  y1 = std::max(y1, y + 1);
}

std::uint8_t Canvas::ExampleAlpha(int i, int j) const {
  if (i < 0 || j < 0 || i >= example_width || j >= example_height) return 0;
  // Rows are found by the example's own width, which may differ from the copy's. The cast widens
  // before the multiplication.
  return example[(static_cast<std::size_t>(j) * example_width + i) * kBytes + kAlpha];
}

int Canvas::Write(int i, int j) {
  // A non-zero example alpha also proves that i, j lies inside the example, which the copy below
  // relies on.
  if (i < 0 || j < 0 || i >= width || j >= height || ExampleAlpha(i, j) == 0) return 0;
  std::uint8_t* pixel = copy.data() + (static_cast<std::size_t>(j) * width + i) * kBytes;
  if (rule == Rule::Erase) {
    // An already clear pixel returns 0, so erasing it again adds nothing to the count.
    if (pixel[kAlpha] == 0) return 0;
    std::memset(pixel, 0, kBytes);
    touched.add(i, j);
    return 1;
  }
  if (pixel[kAlpha] == kOpaque) return 0;
  std::memcpy(pixel, example.data() + (static_cast<std::size_t>(j) * example_width + i) * kBytes, kBytes);
  touched.add(i, j);
  return 1;
}

int MapAxis(int size, float low, float high, float p, int offset) {
  // If high equals low and p as well, this is infinity times 0, a NaN, which RoundToInt turns into
  // 0.
  const float product = static_cast<float>(size) / (high - low) * (p - low);
  return RoundToInt(product) + offset;
}

// The inner max keeps the upper bound at 0 for an empty texture, as std::clamp needs low <= high.
int ClampToTexture(int value, int size) { return std::clamp(value, 0, std::max(0, size - 1)); }

Window GroupWindow(int x, int y, int radius, int width, int height) {
  // For x = 50 and radius 10 the columns run from 40 to 59, because the finish is exclusive.
  Window window{x - radius, y - radius, x + radius, y + radius};
  window.startX = std::max(0, window.startX);
  window.startY = std::max(0, window.startY);
  if (window.finishX > width) window.finishX = width - 1;
  if (window.finishY > height) window.finishY = height - 1;
  return window;
}

bool ChekColorOfGroupPixels(const Canvas& canvas, const Window& window) {
  for (int j = window.startY; j < window.finishY; ++j) {
    for (int i = window.startX; i < window.finishX; ++i) {
      // Looks at the example alone, so an area that is already revealed still answers true.
      if (canvas.ExampleAlpha(i, j) > 0) return true;
    }
  }
  return false;
}

int ChangeGroupPixels(Canvas& canvas, const Window& window, int x, int y, int radius, Brush brush) {
  const float across = kEllipseAcross * static_cast<float>(radius);
  const float up = static_cast<float>(radius);
  int written = 0;
  for (int j = window.startY; j < window.finishY; ++j) {
    for (int i = window.startX; i < window.finishX; ++i) {
      bool inside = false;
      if (brush == Brush::Ellipse) {
        const float di = static_cast<float>(i - x);
        const float dj = static_cast<float>(j - y);
        // Radius 10 gives half-axes of 6 and 10: on the centre row 5 columns away passes (25/36)
        // and 7 fails (49/36). Radius 0 never divides here, as its window is empty.
        inside = di * di / (across * across) + dj * dj / (up * up) <= 1.0F;
      } else {
        inside = (i - x) * (i - x) + (j - y) * (j - y) <= radius * radius;
      }
      if (inside) written += canvas.Write(i, j);
    }
  }
  return written;
}

float Distance(const Roles::Point& p1, const Roles::Point& p2) {
  // Mapped coordinates stay near 1e9 at most, so the difference fits 32 bits, but squares of up to
  // 4e18 and their sum need 64.
  const std::int64_t dx = p1.x - p2.x;
  const std::int64_t dy = p1.y - p2.y;
  return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

namespace {

template <class Better>
Roles::Point Pick(const std::vector<Roles::Point>& points, Better better) {
  // The list must not be empty. The callers' strict comparisons keep the earlier point on a tie.
  Roles::Point best = points.front();
  for (const Roles::Point& point : points) {
    if (better(point, best)) best = point;
  }
  return best;
}

}  // namespace

Roles::Point Left(const std::vector<Roles::Point>& points) {
  return Pick(points, [](const Roles::Point& p, const Roles::Point& best) { return p.x < best.x; });
}
Roles::Point Right(const std::vector<Roles::Point>& points) {
  return Pick(points, [](const Roles::Point& p, const Roles::Point& best) { return p.x > best.x; });
}
Roles::Point Top(const std::vector<Roles::Point>& points) {
  return Pick(points, [](const Roles::Point& p, const Roles::Point& best) { return p.y > best.y; });
}
Roles::Point Bottom(const std::vector<Roles::Point>& points) {
  return Pick(points, [](const Roles::Point& p, const Roles::Point& best) { return p.y < best.y; });
}

int FindMin(int a, int b, int c, int d) { return std::min({a, b, c, d}); }
int FindMax(int a, int b, int c, int d) { return std::max({a, b, c, d}); }

std::vector<Roles::Point> BandCorners(Roles::Point from, Roles::Point to, int radius) {
  // Ordering by y leaves the slope unchanged and fixes the order of the corners. From (0, 0) to
  // (30, 30) with radius 10 they are (-7, 7), (7, -7), (22, 37) and (37, 22).
  if (to.y < from.y) std::swap(from, to);
  const float k = static_cast<float>(to.y - from.y) / static_cast<float>(to.x - from.x);
  std::vector<Roles::Point> corners;
  corners.reserve(4);
  AddPerpendicularCorners(from, k, radius, corners);
  AddPerpendicularCorners(to, k, radius, corners);
  return corners;
}

namespace {

// The axis range of the box band: between the points when they differ on
// the axis, else the brush's reach around them.
void BoxRange(int from, int to, int radius, int size, int& start, int& end) {
  if (from != to) {
    // Points 10 and 30 give start 11 and an exclusive end of 29, so columns 11 to 28 are filled.
    start = std::max(0, std::min(from, to) + 1);
    end = std::max(from, to) - 1;
  } else {
    // Equal points at 20 with radius 10 reach from 10 to 30, which again gives 11 to 28.
    const int low = FindMin(from - radius, to - radius, from + radius, to + radius);
    const int high = FindMax(from - radius, to - radius, from + radius, to + radius);
    start = std::max(0, low + 1);
    end = high - 1;
  }
  if (end > size) end = size - 1;
}

int FillBox(Canvas& canvas, const Roles::Point& from, const Roles::Point& to, int radius) {
  int startX = 0;
  int endX = 0;
  int startY = 0;
  int endY = 0;
  BoxRange(from.x, to.x, radius, canvas.width, startX, endX);
  BoxRange(from.y, to.y, radius, canvas.height, startY, endY);
  int written = 0;
  for (int j = startY; j < endY; ++j) {
    for (int i = startX; i < endX; ++i) written += canvas.Write(i, j);
  }
  return written;
}

}  // namespace

int DrawRectangle(Canvas& canvas, const Roles::Point& from, const Roles::Point& to, int radius) {
  if (from.x == to.x || from.y == to.y) return FillBox(canvas, from, to, radius);
  const std::vector<Roles::Point> corners = BandCorners(from, to, radius);
  const Roles::Point left = Left(corners);
  const Roles::Point right = Right(corners);
  const Roles::Point top = Top(corners);
  const Roles::Point bottom = Bottom(corners);
  Line topRight{};
  Line leftBottom{};
  Line rightBottom{};
  Line topLeft{};
  // Truncated corners can fall into one column, for example on a nearly level stroke. Such a side
  // has no line, so nothing is drawn.
  if (!LineThrough(top, right, topRight) || !LineThrough(left, bottom, leftBottom) ||
      !LineThrough(right, bottom, rightBottom) || !LineThrough(top, left, topLeft)) {
    return 0;
  }
  // The scan range is one pixel wider than the corners; the four line tests below decide what is
  // really inside.
  const int startI = std::max(0, left.x - 1);
  int endI = right.x + 1;
  const int startJ = std::max(0, bottom.y - 1);
  int endJ = top.y + 1;
  if (endI > canvas.width) endI = canvas.width - 1;
  if (endJ > canvas.height) endJ = canvas.height - 1;
  int written = 0;
  for (int j = startJ; j < endJ; ++j) {
    const float y = static_cast<float>(j);
    for (int i = startI; i < endI; ++i) {
      // A pixel must lie below both upper sides and above both lower ones. In the (0, 0) to (30,
      // 30) band, column 15 allows rows from about 0.7 to 29.8, so (15, 15) is written.
      if (y <= topLeft.at(i) && y >= rightBottom.at(i) && y >= leftBottom.at(i) && y <= topRight.at(i)) {
        written += canvas.Write(i, j);
      }
    }
  }
  return written;
}

int SweepRows(Canvas& canvas, int startY, int lastRow) {
  const int top = std::min(startY, canvas.height - 1);
  const int bottom = std::max(0, lastRow);
  int written = 0;
  for (int i = 0; i < canvas.width; ++i) {
    for (int j = top; j >= bottom; --j) {
      // Alpha reads as 0 outside the example, so passing this test also keeps the copy below
      // within its bytes.
      if (canvas.ExampleAlpha(i, j) == 0) continue;
      std::memcpy(canvas.copy.data() + (static_cast<std::size_t>(j) * canvas.width + i) * kBytes,
                  canvas.example.data() + (static_cast<std::size_t>(j) * canvas.example_width + i) * kBytes, kBytes);
      canvas.touched.add(i, j);
      ++written;
    }
  }
  return written;
}

void Clear(std::span<std::uint8_t> pixels) { std::fill(pixels.begin(), pixels.end(), std::uint8_t{0}); }

}  // namespace PixelReveal
