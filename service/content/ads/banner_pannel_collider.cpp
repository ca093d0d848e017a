/*
 * Turns the banner's pixel size and screen anchor into a world-space box. awake looks up the
 * collider and camera; BannerUpdated then does nothing without a collider, and without a camera
 * collapses the box to zero size at the world origin.
 */
#include "service/content/ads/banner_pannel_collider.hpp"

#include "engine/app/application_facts.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "service/core/screen/get_screen.hpp"

namespace KWO::ADS::Core {

void BannerPannelCollider::awake() {
  collider2d = get_component<engine::BoxCollider2D>();
  mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(engine::Vector2 size, engine::Vector2 anchor) {
  if (!collider2d) return;
  engine::Vector2 world_size{0, 0};
  engine::Vector2 world_position{0, 0};
  if (mainCamera) {
    const engine::Vector3 origin = mainCamera->screen_to_world({0, 0, 0});
    const engine::Vector3 corner = mainCamera->screen_to_world({size.x, size.y, 0});
    world_size = {corner.x - origin.x, corner.y - origin.y};
    const engine::Screen& screen = engine::Engine::current().facts().screen();
    const engine::Vector3 at = mainCamera->screen_to_world(
        {anchor.x * static_cast<float>(screen.width()), anchor.y * static_cast<float>(screen.height()), 0});
    world_position = {at.x, at.y};
  }
  const float grow = world_size.y * margin;
  collider2d->size = {world_size.x + grow, world_size.y + grow};
  // The box must reach inward from the anchored screen edge. Anchor x 0 shifts it right by half
  // its width, 0.5 leaves it centred and 1 shifts it left by half.
  collider2d->offset = {(1 - 2 * anchor.x) * world_size.x / 2, (1 - 2 * anchor.y) * world_size.y / 2};
  transform().set_position({world_position.x, world_position.y, 0});
}

}  // namespace KWO::ADS::Core
