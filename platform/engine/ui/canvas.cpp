/*
 * Places a root canvas, converts between screen and canvas space, and turns the draw list into
 * batches. place_root sizes the rect from pixel_rect and the scale factor, while event_camera
 * decides whether screen_ray and world_to_screen go through a camera or treat world units as
 * pixels. items_ is filled from outside through mutable_items and build_items only reads it, so
 * drawing shows the list of the last update. awake and on_destroy add and remove the canvas in the
 * engine's UiSystem.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_geometry.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {

namespace {

constexpr float kOverlayRayDepth = 10000.0f;

Color32 drawn_colour(const Color& vertex, const Color& tint, float alpha) {
  return Texture::to_color32({vertex.r * tint.r, vertex.g * tint.g, vertex.b * tint.b, vertex.a * tint.a * alpha});
}

// Writes only what differs, so an unchanged screen leaves the canvas clean.
void set_root_pose(RectTransform& rect, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  const auto differs = [](const Vector3& a, const Vector3& b) { return a.x != b.x || a.y != b.y || a.z != b.z; };
  if (differs(rect.position(), position)) rect.set_position(position);
  const Quaternion now = rect.rotation();
  if (now.x != rotation.x || now.y != rotation.y || now.z != rotation.z || now.w != rotation.w) {
    rect.set_rotation(rotation);
  }
  if (differs(rect.local_scale(), scale)) rect.set_local_scale(scale);
}

}  // namespace

bool Canvas::is_root() const {
  const Transform* parent = transform().parent();
  return !parent || !parent->object().get_component_in_parent<Canvas>();
}

Canvas& Canvas::root_canvas() {
  // There is no stop at the first hit, so the outermost canvas wins: with A above B above this
  // one, root becomes B, then A.
  Canvas* root = this;
  for (Transform* at = transform().parent(); at; at = at->parent()) {
    if (auto* canvas = at->object().get_component<Canvas>()) root = canvas;
  }
  return *root;
}

// Camera mode without a camera also gives null, and the conversions below then work in overlay
// pixels.
Camera* Canvas::event_camera() const {
  if (render_mode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* own = camera.get()) return own;
  return render_mode == RenderMode::WorldSpace ? world().main_camera() : nullptr;
}

Rect Canvas::pixel_rect() const {
  if (render_mode == RenderMode::ScreenSpaceCamera) {
    if (const Camera* own = camera.get()) {
      const render::IntRect r = own->pixel_rect();
      return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
              static_cast<float>(r.height)};
    }
  }
  return {0, 0, static_cast<float>(world().screen_width()), static_cast<float>(world().screen_height())};
}

Ray Canvas::screen_ray(Vector2 screen) const {
  if (const Camera* eye = event_camera()) return eye->screen_point_to_ray({screen.x, screen.y, 0});
  // Overlay x and y are already pixels, so the ray starts 10000 units behind the canvas plane and
  // runs straight forward.
  return Ray({screen.x, screen.y, -kOverlayRayDepth}, Vector3::forward());
}

Vector2 Canvas::world_to_screen(const Vector3& world_point) const {
  if (const Camera* eye = event_camera()) {
    const Vector3 screen = eye->world_to_screen(world_point);
    return {screen.x, screen.y};
  }
  return {world_point.x, world_point.y};
}

Rect Canvas::screen_rect(const RectTransform& rect) const {
  // Inverted infinities let the first corner set both bounds; a rotated rect yields its
  // axis-aligned box.
  Vector2 min{INFINITY, INFINITY};
  Vector2 max{-INFINITY, -INFINITY};
  for (const Vector3& corner : rect.world_corners()) {
    const Vector2 screen = world_to_screen(corner);
    min = Vector2::min(min, screen);
    max = Vector2::max(max, screen);
  }
  return Rect::from_min_max(min, max);
}

void Canvas::place_root() {
  RectTransform* rect = rect_of(transform());
  if (!rect || render_mode == RenderMode::WorldSpace) return;
  const Rect pixels = pixel_rect();
  // With both anchors on one point, size_delta is the full size: 1600x1200 pixels at scale factor
  // 2 give 800x600 units. The scale factor must not be zero.
  rect->set_anchor_min({0, 0});
  rect->set_anchor_max({0, 0});
  rect->set_pivot({0.5f, 0.5f});
  rect->set_size_delta(pixels.size() * (1.0f / scale_factor_));
  const Camera* eye = render_mode == RenderMode::ScreenSpaceCamera ? camera.get() : nullptr;
  if (!eye) {
    const Vector2 centre = pixels.center();
    set_root_pose(*rect, {centre.x, centre.y, 0}, Quaternion::identity(), {scale_factor_, scale_factor_, 1});
    return;
  }
  const Transform& eye_transform = eye->transform();
  // An orthographic view is 2 * orthographic_size high: size 5 over 1000 pixels is 0.01 world
  // units per pixel, or a scale of 0.02 at scale factor 2. The max avoids dividing by zero for an
  // empty viewport.
  const float world_per_pixel = 2.0f * eye->orthographic_size / std::max(1.0f, pixels.height);
  const float scale = world_per_pixel * scale_factor_;
  set_root_pose(*rect, eye_transform.position() + eye_transform.forward() * plane_distance, eye_transform.rotation(),
                {scale, scale, scale});
}

Bounds Canvas::bounds() const {
  const RectTransform* rect = rect_of(transform());
  if (!rect) return {transform().position(), {}};
  const auto corners = rect->world_corners();
  return render::bounds_of(corners);
}

bool Canvas::has_content() const { return render_mode != RenderMode::ScreenSpaceOverlay && !items_.empty(); }

void Canvas::build(render::BatchBuilder& builder) const { build_items(builder); }

void Canvas::build_items(render::BatchBuilder& builder) const {
  std::optional<Rect> current_clip;
  for (const CanvasItem& item : items_) {
    Graphic* graphic = item.graphic.get();
    if (!graphic || !item.drawn || graphic->hidden() || !graphic->is_active_and_enabled()) continue;
    // A new builder item starts only when the clip changes, so neighbours with equal clips share
    // one and leading unclipped graphics start none.
    if (item.clip != current_clip) {
      current_clip = item.clip;
      builder.begin_item({this, "canvas", 0, 0}, render::StencilOp::None,
                         current_clip ? std::optional(enclosing_pixels(*current_clip)) : std::nullopt);
    }
    const Matrix4x4 matrix = graphic->transform().local_to_world_matrix();
    const Color tint = graphic->tint();
    for (const UiSubmesh& submesh : graphic->mesh().submeshes) {
      builder.begin_submesh({submesh.texture, submesh.shader, Color::white(), Color::clear(), {}});
      std::uint32_t first = 0;
      for (std::size_t i = 0; i < submesh.vertices.size(); ++i) {
        const UiVertex& vertex = submesh.vertices[i];
        const std::uint32_t index = builder.add_vertex(
            {matrix.multiply_point3x4(vertex.position), vertex.uv, drawn_colour(vertex.color, tint, item.alpha)});
        // Mesh indices count from 0 in each sub-mesh, so first shifts them: with first 40,
        // triangle 0, 1, 2 becomes 40, 41, 42. This needs add_vertex to number the vertices
        // consecutively.
        if (i == 0) first = index;
      }
      // An incomplete last triple is dropped: 7 indices make two triangles.
      for (std::size_t i = 0; i + 2 < submesh.indices.size(); i += 3) {
        builder.add_triangle(first + submesh.indices[i], first + submesh.indices[i + 1], first + submesh.indices[i + 2]);
      }
    }
  }
}

void Canvas::awake() {
  Renderer::awake();
  object().engine().module_state<UiSystem>().add(*this);
}

void Canvas::on_enable() { object().engine().module_state<UiSystem>().canvas_enabled(*this); }

void Canvas::on_disable() {
  // An emptied tree is no longer valid(), so it needs a rebuild before it can be updated again.
  items_.clear();
  tree_.clear();
}

void Canvas::on_destroy() {
  object().engine().module_state<UiSystem>().remove(*this);
  Renderer::on_destroy();
}

}  // namespace engine::ui
