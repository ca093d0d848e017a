/*
 * Runs one engine's canvases from layout to drawing, and its input from pointer sample to handler.
 * The dispatch hook fits the root canvases, then passes the frame's input to the dispatcher and to
 * the focused input field. Hit tests read the items that the last canvas update collected, so they
 * see the layout as it was then. After attach(), the canvas update and the overlay draw run from
 * the render system's events. Canvases and event systems are held as raw pointers, so each must be
 * removed before it is destroyed.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/delegate.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/gui/gui_system.hpp"
#include "engine/ui/input_feed.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {

constexpr float kOverlayDepth = 10000.0f;

// A pointer that changed several times in a frame stands at its last sample.
void keep_last_samples(std::vector<PointerSample>& pointers) {
  std::vector<PointerSample> last;
  // Walks back from the newest sample and inserts at the front, so the survivors keep their order:
  // ids 0, 1, 0 leave 1 and then the later 0.
  for (auto it = pointers.rbegin(); it != pointers.rend(); ++it) {
    const bool seen = std::any_of(last.begin(), last.end(), [&](const PointerSample& s) { return s.id == it->id; });
    if (!seen) last.insert(last.begin(), *it);
  }
  pointers = std::move(last);
}

bool contains_closed(const Rect& rect, Vector2 point) {
  return point.x >= rect.x && point.x <= rect.max().x && point.y >= rect.y && point.y <= rect.max().y;
}

// Where the ray meets the item's rect as the last canvas update placed it, if
// it does: solves origin + u * x_axis + v * y_axis = ray origin + t * direction.
// A zero-scale axis (or a rect seen edge on) never hits.
std::optional<Vector3> hit_point(const CanvasItem& item, const Ray& ray) {
  const Matrix4x4& matrix = item.world;
  const Vector3 x_axis = matrix.multiply_vector({1, 0, 0});
  const Vector3 y_axis = matrix.multiply_vector({0, 1, 0});
  const Vector3 back = -ray.direction();
  const Vector3 offset = ray.origin() - matrix.multiply_point3x4({0, 0, 0});
  // Cramer's rule on u * x_axis + v * y_axis + distance * back = offset, with det the determinant
  // of the three columns. With unit axes at the origin, a ray from (2, 3, -5) along +z has det =
  // -1 and gives distance 5 and local point (2, 3).
  const float det = Vector3::dot(x_axis, Vector3::cross(y_axis, back));
  if (det == 0.0f) return std::nullopt;
  const float distance = Vector3::dot(x_axis, Vector3::cross(y_axis, offset)) / det;
  // The plane lies behind the ray's origin.
  if (distance < 0.0f) return std::nullopt;
  const Vector2 local{Vector3::dot(offset, Vector3::cross(y_axis, back)) / det,
                      Vector3::dot(x_axis, Vector3::cross(offset, back)) / det};
  if (!contains_closed(item.rect, local)) return std::nullopt;
  return ray.get_point(distance);
}

bool raycasts(const Canvas& canvas) {
  if (!canvas.is_active_and_enabled()) return false;
  const auto* raycaster = canvas.object().get_component<GraphicRaycaster>();
  return raycaster && raycaster->is_active_and_enabled();
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(&engine) {
  input_system(engine);  // its hooks come first
  dispatch_hook_ = engine.hooks().add(FramePhase::UiDispatch, [this] {
    fit_root_canvases();
    dispatch();
  });
}

UiSystem::~UiSystem() {
  // The handlers bound in attach() capture this and are not removed here; the shared token tells
  // them that the object is gone. The frame hook has no token and is removed by its id.
  token_->alive = false;
  engine_->hooks().remove(dispatch_hook_);
}

void UiSystem::attach(render::RenderSystem& system) {
  system.canvas_update().add(Event<>::Handler::bind(token_, [this] { update_canvases(); }, this));
  // The draw handler captures this shared pointer by value, so the backend lives at least as long
  // as the binding.
  std::shared_ptr<render::RenderBackend> backend = system.backend_ptr();
  system.overlays().add(Event<>::Handler::bind(token_, [this, backend] { draw_overlays(backend); }, this));
  engine_->module_state<gui::GuiSystem>().attach(system);
}

void UiSystem::remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::canvas_enabled(Canvas& /*canvas*/) {}

// Before the dispatch and the first-frame callbacks of the frame, so both see
// the screen's size even on a canvas's first frame.
void UiSystem::fit_root_canvases() {
  const std::vector<Canvas*> canvases = canvases_;
  for (Canvas* canvas : canvases) {
    if (canvas->is_active_and_enabled() && canvas->is_root()) fit_root(*canvas);
  }
}

void UiSystem::fit_root(Canvas& canvas) {
  // Without a scaler the canvas keeps the scale factor it has.
  if (const auto* scaler = canvas.object().get_component<CanvasScaler>()) {
    canvas.set_scale_factor(scale_factor_for(scaler->settings, canvas.pixel_rect().size()));
  }
  canvas.place_root();
}

void UiSystem::update_canvases() {
  // A copy, so a follower or callback that adds or removes a canvas does not invalidate the loop;
  // one added meanwhile waits for the next update.
  const std::vector<Canvas*> canvases = canvases_;
  for (Canvas* canvas : canvases) {
    if (canvas->is_active_and_enabled() && canvas->is_root()) update_canvas(*canvas);
  }
}

// Fits the canvas, brings its cached tree up to date, runs the layouts and then the followers, and
// collects the items last. The order matters: followers need finished layouts, and items collected
// any earlier would miss what the followers changed.
void UiSystem::update_canvas(Canvas& canvas) {
  fit_root(canvas);
  WalkState root;
  // A root canvas may still sit under a plain transform, whose matrix and rect then start the
  // walk.
  if (const Transform* parent = canvas.transform().parent()) {
    root.parent_world = parent->local_to_world_matrix();
    if (const RectTransform* parent_rect = rect_of(*parent)) root.parent_rect = parent_rect->rect();
  }
  const Camera* eye = canvas.event_camera();
  const Matrix4x4 screen_view = eye ? eye->view_projection() : Matrix4x4::identity();
  CanvasTree& tree = canvas.tree();
  // scan() runs only on a valid tree, and a false result forces a rebuild. The flag is passed on
  // so that run_layouts() knows the tree is new.
  const bool rebuilt = !tree.valid() || !tree.scan();
  if (rebuilt) tree.rebuild(canvas);
  tree.set_root_state(root, screen_view);
  tree.run_layouts(rebuilt);
  tree.run_followers();
  // Followers may move content or hide scrollbars.
  if (!tree.scan()) {
    tree.rebuild(canvas);
    // The rebuilt tree needs its root state again before collect(). Layouts and followers do not
    // run a second time, so what they would do to new elements waits for the next update.
    tree.set_root_state(root, screen_view);
  }
  tree.collect(canvas);
}

void UiSystem::draw_overlays(const std::shared_ptr<render::RenderBackend>& backend) {
  std::vector<Canvas*> overlays;
  for (Canvas* canvas : canvases_) {
    if (canvas->render_mode == RenderMode::ScreenSpaceOverlay && canvas->is_root() && canvas->is_active_and_enabled())
      overlays.push_back(canvas);
  }
  // With nothing to draw, no pass is opened.
  if (overlays.empty()) return;
  std::stable_sort(overlays.begin(), overlays.end(), [](const Canvas* a, const Canvas* b) {
    return a->sorting_order != b->sorting_order ? a->sorting_order < b->sorting_order
                                                : a->instance_id() < b->instance_id();
  });
  const RenderWorld& world = engine_->module_state<RenderWorld>();
  const int width = world.screen_width();
  const int height = world.screen_height();
  backend->begin_pass({render::kScreenTarget, {0, 0, width, height}, std::nullopt, false});
  overlay_builder_.clear();
  for (const Canvas* canvas : overlays) {
    overlay_builder_.begin_item({canvas, "canvas", 0, 0}, render::StencilOp::None);
    canvas->build_items(overlay_builder_);
  }
  // Spans 0 to width and 0 to height, so one unit is one screen pixel with the origin at the
  // bottom left.
  const auto view = Matrix4x4::ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -kOverlayDepth,
                                     kOverlayDepth);
  overlay_builder_.submit(backend, view);
}

std::vector<Canvas*> UiSystem::canvases_in_hit_order() const {
  std::vector<Canvas*> overlays;
  std::vector<Canvas*> others;
  for (Canvas* canvas : canvases_) {
    if (!canvas->is_root() || !raycasts(*canvas)) continue;
    (canvas->render_mode == RenderMode::ScreenSpaceOverlay ? overlays : others).push_back(canvas);
  }
  // The same keys as in draw_overlays(), reversed, so the canvas drawn last is hit first: orders 0
  // and 5 draw as 0, 5 and are tested as 5, 0.
  std::stable_sort(overlays.begin(), overlays.end(), [](const Canvas* a, const Canvas* b) {
    return a->sorting_order != b->sorting_order ? a->sorting_order > b->sorting_order
                                                : a->instance_id() > b->instance_id();
  });
  auto key = [](const Canvas* canvas) {
    const Camera* eye = canvas->event_camera();
    const float depth = eye ? eye->depth : 0.0f;
    const float distance = eye ? eye->view_distance(canvas->transform().position()) : 0.0f;
    // Negated fields sort high values first under the ascending comparison: the higher camera
    // depth wins, then layer, then order, and last the shorter distance. With equal depth and
    // layer, orders 3 and 1 compare as -3 < -1, so 3 comes first. A canvas without a camera counts
    // as depth 0 and distance 0.
    return std::tuple(-depth, -canvas->sorting_layer_id, -canvas->sorting_order, distance);
  };
  std::stable_sort(others.begin(), others.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
  overlays.insert(overlays.end(), others.begin(), others.end());
  return overlays;
}

std::vector<UiHit> UiSystem::raycast_all(Vector2 screen) const {
  std::vector<UiHit> hits;
  for (Canvas* canvas : canvases_in_hit_order()) {
    // A camera or world canvas without a camera has no view to cast the point through.
    if (!canvas->event_camera() && canvas->render_mode != RenderMode::ScreenSpaceOverlay) continue;
    const Ray ray = canvas->screen_ray(screen);
    const auto& items = canvas->items();
    // Items are in drawing order, so walking backwards meets the topmost graphic first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      // The items date from the last canvas update: the graphic may have been destroyed, hidden or
      // disabled since, so its state is checked again here and below.
      const Graphic* graphic = it->graphic.get();
      if (!graphic || !it->blocks_raycasts || !graphic->raycast_target || graphic->hidden()) continue;
      // The clip rect is in screen space, so it takes the screen point and not the local one.
      if (it->clip && !contains_closed(*it->clip, screen)) continue;
      const auto point = hit_point(*it, ray);
      if (point && graphic->is_active_and_enabled()) hits.push_back({&graphic->object(), canvas, screen, *point});
    }
  }
  return hits;
}

EventSystem* UiSystem::current_event_system() const {
  for (auto it = event_systems_.rbegin(); it != event_systems_.rend(); ++it) {
    if ((*it)->is_active_and_enabled()) return *it;
  }
  return nullptr;
}

void UiSystem::event_system_enabled(EventSystem& system) {
  // Erasing first moves a system that is enabled again to the end, where it becomes current, and
  // keeps it from being listed twice.
  std::erase(event_systems_, &system);
  event_systems_.push_back(&system);
}

void UiSystem::remove(EventSystem& system) { std::erase(event_systems_, &system); }

void UiSystem::set_selected(SceneObject* object) {
  SceneObject* previous = selected_.get();
  if (previous == object) return;
  // Changed before any handler runs, so a handler that asks for selected() sees the new object.
  // The old object's handlers run before the new one's.
  selected_ = object ? object->ref() : Ref<SceneObject>();
  if (previous) {
    for (DeselectHandler* handler : previous->get_components<DeselectHandler>()) guarded_call([&] { handler->on_deselect(); });
  }
  if (object) {
    for (SelectHandler* handler : object->get_components<SelectHandler>()) guarded_call([&] { handler->on_select(); });
  }
}

void UiSystem::dispatch() {
  feed_from_input(input_system(*engine_).state(), input_);
  if (!current_event_system()) {
    // Nothing is dispatched without an event system, but the input is still consumed below, so
    // text and keys do not pile up for a system enabled later.
    dispatcher_.clear_hits();
  } else {
    dispatcher_.run(*this, input_.pointers, input_.wheel);
    // Runs after the pointer dispatch, so a selection changed by this frame's click decides which
    // field gets this frame's text.
    feed_focused_field();
  }
  // Pointers carry over to the next frame, one sample per id, while text, keys and wheel last for
  // a single dispatch.
  keep_last_samples(input_.pointers);
  input_.text.clear();
  input_.keys.clear();
  input_.wheel = 0.0f;
}

void UiSystem::feed_focused_field() {
  SceneObject* selected = selected_.get();
  InputField* field = selected ? selected->get_component<InputField>() : nullptr;
  if (field && field->is_focused()) field->process_input(input_.text, input_.keys);
}

UiSystem& ui_system() { return Engine::current().module_state<UiSystem>(); }

// Updates the whole root canvas and not just the part under the rect, so its cost grows with the
// canvas. Does nothing when no canvas is above.
void force_layout(Transform& rect) {
  if (Canvas* canvas = rect.object().get_component_in_parent<Canvas>()) {
    rect.object().engine().module_state<UiSystem>().update_canvas(canvas->root_canvas());
  }
}

}  // namespace engine::ui
