/*
 * Draws a frame from a hook on the engine's Render phase. Each render pass has a number that is
 * stamped on a renderer when its bounds are prepared, so the visibility check and the cameras
 * after it share one preparation. For each camera, the visible renderers become sorted entries,
 * masks become index ranges over those entries, and both are turned into batches and submitted.
 * These steps share member buffers that are refilled per camera, so their order is fixed.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>

#include "engine/assets/png_codec.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_view.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_mask.hpp"

namespace engine::render {

namespace {

StencilOp stencil_for(MaskInteraction interaction) {
  switch (interaction) {
    case MaskInteraction::VisibleInsideMask:
      return StencilOp::TestInside;
    case MaskInteraction::VisibleOutsideMask:
      return StencilOp::TestOutside;
    case MaskInteraction::None:
      break;
  }
  return StencilOp::None;
}

bool write_screenshot(const CpuImage& image, const std::string& path) {
  std::string error;
  if (write_png(image, path, &error)) return true;
  log_error("Cannot write screenshot '" + path + "': " + error);
  return false;
}

}  // namespace

// The hook captures this, so the object must stay at one address until the destructor removes it;
// the engine must outlive it for that removal.
RenderSystem::RenderSystem(Engine& engine, std::shared_ptr<RenderBackend> backend)
    : engine_(&engine), world_(&engine.module_state<RenderWorld>()), backend_(std::move(backend)) {
  hook_id_ = engine.hooks().add(FramePhase::Render, [this] { render_frame(); });
}

RenderSystem::~RenderSystem() { engine_->hooks().remove(hook_id_); }

void RenderSystem::capture_screenshot(std::string path) { pending_screenshots_.push_back(std::move(path)); }

void RenderSystem::schedule_screenshots(std::vector<ScreenshotRequest> requests) {
  // The cursor next_screenshot_ only moves forward through the list, so times must ascend;
  // requests of equal time stay in the order given.
  std::stable_sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  scheduled_screenshots_ = std::move(requests);
  next_screenshot_ = 0;
}

void RenderSystem::render_frame() {
  // Particles move before bounds are asked for, so visibility and sorting below use this frame's
  // positions.
  simulate_particle_systems(world_->particle_systems(), engine_->time());
  canvas_update_.raise();
  send_visibility_callbacks();
  const int width = world_->screen_width();
  const int height = world_->screen_height();
  backend_->begin_frame(width, height);
  cameras_.clear();
  // By depth, equal depths in list order: inserted after their equals, as a
  // stable sort would order them but without its buffer on every frame.
  for (Camera* camera : world_->cameras()) {
    if (!camera->is_active_and_enabled()) continue;
    const auto at = std::upper_bound(cameras_.begin(), cameras_.end(), camera->depth,
                                     [](float depth, const Camera* other) { return depth < other->depth; });
    cameras_.insert(at, camera);
  }
  // With no enabled camera nothing below would clear the screen before the overlays draw.
  if (cameras_.empty()) backend_->begin_pass({kScreenTarget, {0, 0, width, height}, Color::black(), true});
  for (Camera* camera : cameras_) draw_camera(*camera, kScreenTarget, camera->pixel_rect());
  overlays_.raise();
  // Comes before present(), since a swapped OpenGL back buffer need not keep its pixels.
  write_due_screenshots();
  backend_->present();
}

bool RenderSystem::scheduled_screenshot_due() const {
  // Times summed from frame dts may land a hair below the requested one.
  constexpr double kTolerance = 1e-9;
  // Ten steps of 0.1 sum to 0.9999999999999999 in a double; the tolerance lets that frame serve a
  // request for 1.0.
  return next_screenshot_ < scheduled_screenshots_.size() &&
         scheduled_screenshots_[next_screenshot_].time <= engine_->time().unscaled_time_precise() + kTolerance;
}

bool RenderSystem::screenshot_due() const { return !pending_screenshots_.empty() || scheduled_screenshot_due(); }

void RenderSystem::write_due_screenshots() {
  // A long frame can pass several times at once: for requests at 0.1 and 0.2 and a frame at 0.25,
  // both files get the same image.
  for (; scheduled_screenshot_due(); ++next_screenshot_) {
    pending_screenshots_.push_back(scheduled_screenshots_[next_screenshot_].file);
  }
  if (pending_screenshots_.empty()) return;
  // Opened only to make the screen the target of read_pixels(); it clears nothing, so the finished
  // frame survives.
  backend_->begin_pass({kScreenTarget, {0, 0, world_->screen_width(), world_->screen_height()}, std::nullopt, false});
  const CpuImage image = backend_->read_pixels({0, 0, world_->screen_width(), world_->screen_height()});
  for (const std::string& path : pending_screenshots_) write_screenshot(image, path);
  // Cleared whatever the writes returned: a failed path is logged once and not retried in the next
  // frame.
  pending_screenshots_.clear();
}

void RenderSystem::start_render_pass() {
  pass_ = world_->begin_render_pass();
  views_.clear();
  for (const Camera* camera : world_->cameras()) {
    if (camera->is_active_and_enabled()) views_.emplace_back(*camera);
  }
}

// The bounds are stored on the renderer and stay fixed for the pass. A renderer changed after its
// first request shows its new bounds only once start_render_pass() has run again.
const Bounds& RenderSystem::pass_bounds(Renderer& renderer) const {
  if (renderer.geometry_pass_ != pass_) {
    renderer.pass_bounds_ = renderer.prepare_geometry();
    renderer.geometry_pass_ = pass_;
  }
  return renderer.pass_bounds_;
}

// Renderer::is_visible() over the pass's geometry and camera views.
bool RenderSystem::is_visible_in_pass(Renderer& renderer) const {
  // Tested first so that disabled or empty renderers prepare no geometry.
  if (!renderer.is_active_and_enabled() || !renderer.has_content()) return false;
  const Bounds& bounds = pass_bounds(renderer);
  const int layer = renderer.object().layer();
  return std::any_of(views_.begin(), views_.end(),
                     [&](const CameraView& view) { return !view.culls_layer(layer) && view.sees(bounds); });
}

void RenderSystem::send_visibility_callbacks() {
  start_render_pass();
  // A copy, because listeners may add or remove renderers while the loop runs.
  visibility_snapshot_.assign(world_->renderers().begin(), world_->renderers().end());
  for (Renderer* renderer : visibility_snapshot_) {
    if (renderer->is_destroyed() || renderer->object().is_destroyed()) continue;
    const bool visible = is_visible_in_pass(*renderer);
    if (visible == renderer->was_visible_) continue;
    // Recorded even if no listener is present, so one added later hears only of the next change.
    renderer->was_visible_ = visible;
    bool heard = false;
    for (const auto& component : renderer->object().components()) {
      auto* listener = dynamic_cast<VisibilityListener*>(component.get());
      if (listener == nullptr) continue;
      heard = true;
      guarded_call([&] { visible ? listener->on_became_visible() : listener->on_became_invisible(); });
    }
    // A listener may move, switch or destroy anything: the renderers after it
    // are judged on fresh geometry.
    if (heard) start_render_pass();
  }
}

void RenderSystem::draw_camera(Camera& camera, TargetHandle target, const IntRect& viewport) {
  const bool clears = camera.clear_flags == Camera::ClearMode::SolidColor;
  // Without a clear colour the picture of the cameras drawn earlier stays underneath. The stencil
  // is cleared either way, so mask counts start from zero for each camera.
  backend_->begin_pass({target, viewport, clears ? std::optional(camera.background_color) : std::nullopt, true});
  const CameraView view(camera);
  collect(view);
  find_mask_spans(view);
  build_items();
  builder_.submit(backend_, camera.view_projection());
}

void RenderSystem::collect(const CameraView& view) {
  entries_.clear();
  const SortingLayers& layers = world_->sorting_layers();
  for (Renderer* renderer : world_->renderers()) {
    if (!renderer->is_active_and_enabled() || !renderer->has_content()) continue;
    if (view.culls_layer(renderer->object().layer())) continue;
    const Bounds& bounds = pass_bounds(*renderer);
    if (!view.sees(bounds)) continue;
    entries_.push_back({{layers.clamp_id(renderer->sorting_layer_id), renderer->sorting_order,
                         view.distance(bounds.center), renderer->instance_id()},
                        renderer->effective_mask_interaction(),
                        renderer});
  }
  // std::sort does not keep equal entries in order; the instance id in the key is there to settle
  // ties.
  std::sort(entries_.begin(), entries_.end(),
            [](const SortEntry& a, const SortEntry& b) { return draws_before(a.key, b.key); });
}

// Finds, for each mask, the first and last sorted entry it affects. If it applies to entries 1 and
// 3 of five, the span is 1 to 3, and an entry 2 without mask interaction draws inside it untested.
// A mask that affects no entry gets no span and is not drawn. Needs entries_ already sorted, as
// spans hold indices.
void RenderSystem::find_mask_spans(const CameraView& view) {
  mask_spans_.clear();
  for (const SpriteMask* mask : world_->masks()) {
    if (!mask->is_active_and_enabled() || !mask->sprite || view.culls_layer(mask->object().layer())) continue;
    std::optional<std::size_t> first;
    std::size_t last = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const SortEntry& entry = entries_[i];
      if (entry.mask_interaction == MaskInteraction::None) continue;
      if (!mask->applies_to(entry.key.layer, entry.key.order)) continue;
      if (!first) first = i;
      last = i;
    }
    if (first) mask_spans_.push_back({*first, last, mask});
  }
}

void RenderSystem::build_items() {
  builder_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    for (const MaskSpan& span : mask_spans_) {
      if (span.first != i) continue;
      builder_.begin_item({nullptr, "mask", i, 0}, StencilOp::Increment);
      span.mask->build(builder_);
    }
    const Renderer& renderer = *entries_[i].renderer;
    builder_.begin_item({&renderer, renderer.kind(), i, 0}, stencil_for(entries_[i].mask_interaction));
    renderer.build(builder_);
    // Draws the same shape again to take back its increment. Where two masks overlap the count is
    // 2, and ending one leaves 1, so the other still holds.
    for (const MaskSpan& span : mask_spans_) {
      if (span.last != i) continue;
      builder_.begin_item({nullptr, "mask", i, 0}, StencilOp::Decrement);
      span.mask->build(builder_);
    }
  }
}

// Borrows the world's screen size for one offscreen draw and puts it back afterwards. Particles
// are not stepped, and no visibility callbacks or overlays run.
CpuImage RenderSystem::render_camera_to_image(Camera& camera, int width, int height) {
  const int saved_width = world_->screen_width();
  const int saved_height = world_->screen_height();
  world_->set_screen_size(width, height);
  // Follows the size change, so that views and geometry kept from the previous pass are not reused
  // at the new size.
  start_render_pass();
  const TargetHandle target = backend_->create_target(width, height);
  draw_camera(camera, target, camera.pixel_rect());
  CpuImage image = backend_->read_pixels({0, 0, width, height});
  backend_->destroy_target(target);
  world_->set_screen_size(saved_width, saved_height);
  return image;
}

bool RenderSystem::render_camera_to_png(Camera& camera, int width, int height, const std::string& path) {
  return write_screenshot(render_camera_to_image(camera, width, height), path);
}

}  // namespace engine::render
