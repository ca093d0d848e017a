/*
 * Writes a text listing of a transform tree, one line per rect transform, for comparing layouts. A
 * recursive walk appends to one string, parents before children. For each object it looks up the
 * root canvas, which supplies the units for the rects and the list of drawn items.
 */
#include "engine/ui/layout_dump.hpp"

#include <optional>

#include <fmt/format.h>

#include "engine/core/scene_object.hpp"
#include "engine/render/object_path.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {

std::string format_rect(const Rect& rect) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", rect.x, rect.y, rect.width, rect.height);
}

// The rect's bounds in the root canvas's units, from its lower-left corner.
Rect canvas_rect(const RectTransform& rect, Canvas& canvas) {
  const Transform& root = canvas.transform();
  const RectTransform* root_rect = rect_of(root);
  // World corners come back relative to the root's own origin, so the root rect's lower-left
  // corner is subtracted. With a root rect starting at (-400, -300), a corner there becomes (0,
  // 0).
  const Vector2 origin = root_rect ? root_rect->rect().min() : Vector2{};
  Vector2 min{INFINITY, INFINITY};
  Vector2 max{-INFINITY, -INFINITY};
  // Takes the bounds of all corners, as a rotated rect has no fixed lower-left one.
  for (const Vector3& corner : rect.world_corners()) {
    const Vector3 local = root.inverse_transform_point(corner);
    min = Vector2::min(min, {local.x, local.y});
    max = Vector2::max(max, {local.x, local.y});
  }
  return Rect::from_min_max(min - origin, max - origin);
}

void dump(Transform& at, std::string& out) {
  if (const RectTransform* rect = rect_of(at)) {
    SceneObject& object = at.object();
    Canvas* found = object.get_component_in_parent<Canvas>();
    Canvas* canvas = found ? &found->root_canvas() : nullptr;
    const Graphic* graphic = object.get_component<Graphic>();
    std::string draw = "-";
    std::optional<Rect> clip;
    if (canvas && graphic) {
      const auto& items = canvas->items();
      for (std::size_t i = 0; i < items.size(); ++i) {
        // The scan runs to the end, so if a graphic has several items the last one gives the index
        // and clip. One without items keeps "-" and "none".
        if (items[i].graphic.get() != graphic) continue;
        draw = std::to_string(i);
        clip = items[i].clip;
      }
    }
    out += fmt::format("{} active={:d} rect={} screen={} draw={} raycast={:d} clip={}\n", render::object_path(object),
                       object.active_in_hierarchy(), canvas ? format_rect(canvas_rect(*rect, *canvas)) : "-",
                       canvas ? format_rect(canvas->screen_rect(*rect)) : "-", draw,
                       graphic && graphic->raycast_target, clip ? format_rect(*clip) : "none");
  }
  // Outside the test above, so rects below a plain transform are still listed.
  for (std::size_t i = 0; i < at.child_count(); ++i) dump(at.child(i), out);
}

}  // namespace

std::string layout_dump(Transform& root) {
  std::string out;
  dump(root, out);
  return out;
}

}  // namespace engine::ui
