/*
 * Registers cameras with their engine's render world and converts points between world, camera,
 * viewport and screen space. Screen conversions go through the viewport, and viewport conversions
 * go through camera space, so the pixel rectangle and the orthographic size decide the scale. In
 * all of these z stays the distance along the view.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera_view.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

Camera* Camera::main_camera() { return render_world().main_camera(); }

const std::vector<Camera*>& Camera::all_cameras() { return render_world().cameras(); }

// Goes through the owning object's engine, so awake and on_destroy add to and remove from the same
// world.
RenderWorld& Camera::world() const { return object().engine().module_state<RenderWorld>(); }

void Camera::awake() { world().add(*this); }

void Camera::on_destroy() { world().remove(*this); }

render::IntRect Camera::pixel_rect() const {
  const RenderWorld& w = world();
  const float sw = static_cast<float>(w.screen_width());
  const float sh = static_cast<float>(w.screen_height());
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f) * sw;
  const float y0 = std::clamp(rect.y, 0.0f, 1.0f) * sh;
  const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f) * sw;
  const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f) * sh;
  // Rounds the edges and not the size, so neighbouring viewports meet without a gap. On a 101
  // pixel wide screen, halves split at 50.5 become 0..51 and 51..101.
  const int px = static_cast<int>(std::lround(x0));
  const int py = static_cast<int>(std::lround(y0));
  return {px, py, static_cast<int>(std::lround(x1)) - px, static_cast<int>(std::lround(y1)) - py};
}

int Camera::pixel_width() const { return pixel_rect().width; }
int Camera::pixel_height() const { return pixel_rect().height; }

float Camera::aspect() const {
  const render::IntRect pixels = pixel_rect();
  // A viewport of no height gives 1, which avoids a division by zero.
  return pixels.height > 0 ? static_cast<float>(pixels.width) / static_cast<float>(pixels.height) : 1.0f;
}

Vector3 Camera::to_camera_space(Vector3 world) const { return render::CameraView(*this).to_camera_space(world); }

// Undoes to_camera_space: rotates first, then moves. The transform's scale plays no part in either
// direction.
Vector3 Camera::from_camera_space(Vector3 local) const {
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::viewport_to_world(Vector3 viewport) const {
  // Maps 0..1 to -1..1 and scales by the half extents. With size 5 and aspect 2, viewport x 0.75
  // gives 0.5 * 10 = 5 units right of the centre.
  return from_camera_space({(viewport.x * 2.0f - 1.0f) * half_width(), (viewport.y * 2.0f - 1.0f) * orthographic_size,
                            viewport.z});
}

Vector3 Camera::world_to_viewport(Vector3 world) const {
  const Vector3 local = to_camera_space(world);
  const float hw = half_width();
  // A view without extent reports the centre, 0.5, instead of dividing by zero.
  return {hw != 0.0f ? (local.x / hw + 1.0f) * 0.5f : 0.5f,
          orthographic_size != 0.0f ? (local.y / orthographic_size + 1.0f) * 0.5f : 0.5f, local.z};
}

Vector3 Camera::screen_to_viewport(Vector3 screen) const {
  const render::IntRect pixels = pixel_rect();
  return {pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0.0f,
          pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0.0f, screen.z};
}

Vector3 Camera::viewport_to_screen(Vector3 viewport) const {
  const render::IntRect pixels = pixel_rect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::screen_to_world(Vector3 screen) const { return viewport_to_world(screen_to_viewport(screen)); }

Vector3 Camera::world_to_screen(Vector3 world) const { return viewport_to_screen(world_to_viewport(world)); }

Ray Camera::screen_point_to_ray(Vector3 screen) const {
  // The z of the given point is ignored. The view is orthographic, so rays from different pixels
  // are parallel and differ just in origin.
  const Vector3 origin = screen_to_world({screen.x, screen.y, near_clip_plane});
  return Ray(origin, transform().rotation() * Vector3::forward());
}

float Camera::view_distance(Vector3 world) const { return to_camera_space(world).z; }

Matrix4x4 Camera::view_projection() const {
  // Camera space from world: the inverse of the camera's rigid pose.
  const Quaternion inverse_rotation = transform().rotation().inverse();
  // Equals inverse_rotation * (p - position) with the product spread out, which is why the
  // translation is rotated too. An unrotated camera at x = 3 shifts the world by -3.
  const Matrix4x4 view = Matrix4x4::trs(inverse_rotation * (transform().position() * -1.0f), inverse_rotation,
                                        Vector3::one());
  // Camera space looks along +z; the GL projection expects -z, so mirror z.
  Matrix4x4 mirror_z = Matrix4x4::identity();
  mirror_z(2, 2) = -1.0f;
  const float hw = half_width();
  // Applies right to left: view, mirror, projection. A point 10 units ahead has z 10 after the
  // view and -10 after the mirror.
  return Matrix4x4::ortho(-hw, hw, -orthographic_size, orthographic_size, near_clip_plane, far_clip_plane) *
         mirror_z * view;
}

bool Camera::sees(const Bounds& world_bounds) const { return render::CameraView(*this).sees(world_bounds); }

}  // namespace engine
