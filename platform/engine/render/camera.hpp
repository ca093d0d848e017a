#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/render_backend.hpp"

namespace engine {

class RenderWorld;

// An orthographic view along the transform's forward (+z local), drawing the
// renderers of its culling mask into its viewport, in ascending depth order.
class Camera : public Component {
 public:
  enum class ClearMode { SolidColor, Nothing };

  // Half the view height in world units.
  float orthographic_size = 5.0f;
  float near_clip_plane = 0.3f;
  float far_clip_plane = 1000.0f;
  float depth = 0.0f;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalized viewport
  std::uint32_t culling_mask = 0xFFFFFFFFu;
  ClearMode clear_flags = ClearMode::SolidColor;
  Color background_color{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  bool main = false;

  // The main camera of the current engine (null when none).
  static Camera* main_camera();
  // Every camera in creation order, enabled or not.
  static const std::vector<Camera*>& all_cameras();

  bool is_main() const { return main; }
  float aspect() const;
  int pixel_width() const;
  int pixel_height() const;
  // Viewport in screen pixels.
  render::IntRect pixel_rect() const;

  // depth is measured from the camera along its view.
  Vector3 screen_to_world(Vector3 screen) const;
  Vector3 world_to_screen(Vector3 world) const;
  Vector3 viewport_to_world(Vector3 viewport) const;
  Vector3 world_to_viewport(Vector3 world) const;
  Vector3 screen_to_viewport(Vector3 screen) const;
  Vector3 viewport_to_screen(Vector3 viewport) const;
  // From the near plane along the view.
  Ray screen_point_to_ray(Vector3 screen) const;

  // World -> clip space for the backend.
  Matrix4x4 view_projection() const;
  // Distance along the view of a world point.
  float view_distance(Vector3 world) const;
  // The bounds touch the view box (x/y rectangle and near..far).
  bool sees(const Bounds& world_bounds) const;
  bool culls_layer(int layer) const { return (culling_mask & (1u << (layer & 31))) == 0; }

  void awake() override;
  void on_destroy() override;

 private:
  RenderWorld& world() const;
  float half_width() const { return orthographic_size * aspect(); }
  // Camera space: x right, y up, z along the view.
  Vector3 to_camera_space(Vector3 world) const;
  Vector3 from_camera_space(Vector3 local) const;
};

}  // namespace engine
