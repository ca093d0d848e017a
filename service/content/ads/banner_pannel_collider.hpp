#pragma once

#include "engine/physics2d/box_collider_2d.hpp"
#include "service/content/ads/banner_listener.hpp"

namespace engine {
class Camera;
}

namespace KWO::ADS::Core {

// Covers the small banner's area with the object's 2D box collider (grown
// by `margin` of the banner's height on both axes), so that taps on the
// banner do not reach the scene below.
class BannerPannelCollider : public BannerListener {
 public:
  float margin = 0.2f;

  void awake() override;
  void BannerUpdated(engine::Vector2 size, engine::Vector2 anchor) override;

 private:
  engine::BoxCollider2D* collider2d = nullptr;
  engine::Camera* mainCamera = nullptr;
};

}  // namespace KWO::ADS::Core
