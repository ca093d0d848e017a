#pragma once

#include <vector>

#include "engine/core/script.hpp"

namespace engine {
class Camera;
}

namespace KWO {

// Fits the camera on its object to the screen's shape once, at creation, by
// the first row of `aspects` (widest ratio first) that the screen's ratio
// reaches, then removes itself. A row's `type` says how much of the layout's
// width stays visible: 0 keeps the height, 2 the full width, values between
// blend. The layout was made for `defaultAspectX` : `defaultAspectY` in
// landscape (width > height; a square screen is portrait).
class SmartAspectRatio : public engine::Script {
 public:
  struct Aspect {
    int x = 0;
    int y = 0;
    float type = 0;
  };

  int defaultAspectX = 16;
  int defaultAspectY = 9;
  std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                              {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

  // size x defaultAspect / (aspect + (1 - fraction / 2) x (defaultAspect - aspect)).
  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

  void awake() override;

 private:
  // The row a screen of that long / short side ratio falls on; null for
  // none, or for a screen of the layout's own shape.
  const Aspect* MatchingAspect(double ratio, double layout) const;
  void Fit(engine::Camera& camera) const;
};

}  // namespace KWO
