#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_tree.hpp"

namespace engine {
class Camera;
}

namespace engine::ui {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A graphic of a canvas in drawing order, as the last canvas update saw it.
struct CanvasItem {
  Ref<Graphic> graphic;
  float alpha = 1.0f;              // product of the canvas-group alphas above
  bool blocks_raycasts = true;     // allowed by the canvas groups above
  bool drawn = true;               // false for a mask's hidden own graphic
  std::optional<Rect> clip;        // screen pixels, from the masks above
  Matrix4x4 world;                 // the graphic's local-to-world matrix
  Rect rect;                       // the graphic's rect in its local space
};

// The root of a UI tree. Overlay canvases live in screen pixels (origin
// bottom left) and draw after every camera; camera and world canvases sort
// among the world's renderers as one renderer with their sorting layer and
// order. A canvas below another merges into the root canvas.
class Canvas : public Renderer {
 public:
  RenderMode render_mode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> camera;           // camera mode; world mode events (null: the main camera)
  float plane_distance = 100.0f;

  float scale_factor() const { return scale_factor_; }
  void set_scale_factor(float factor) { scale_factor_ = factor; }
  bool is_root() const;
  Canvas& root_canvas();
  // Overlay: the screen; camera mode: the camera's pixel rect.
  Rect pixel_rect() const;
  // The camera that projects pointer positions (null for overlays).
  Camera* event_camera() const;

  // The pointer ray through a screen point into this canvas's world.
  Ray screen_ray(Vector2 screen) const;
  Vector2 world_to_screen(const Vector3& world) const;
  // Screen bounding rect of a rect transform under this canvas.
  Rect screen_rect(const RectTransform& rect) const;

  // Placement of the root rect: overlay at the screen centre scaled by the
  // scale factor; camera mode in front of its camera filling its view.
  void place_root();
  const std::vector<CanvasItem>& items() const { return items_; }
  std::vector<CanvasItem>& mutable_items() { return items_; }
  // What the last canvas update walked (root canvases only).
  CanvasTree& tree() { return tree_; }

  Bounds bounds() const override;
  bool has_content() const override;
  const char* kind() const override { return "canvas"; }
  void build(render::BatchBuilder& builder) const override;
  // The items as sub-meshes in world space.
  void build_items(render::BatchBuilder& builder) const;

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  float scale_factor_ = 1.0f;
  std::vector<CanvasItem> items_;
  CanvasTree tree_;
};

// Marks a canvas as hit by pointer raycasts.
class GraphicRaycaster : public Component {};

}  // namespace engine::ui
