#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/launch_options.hpp"
#include "engine/core/event.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/math/bounds.hpp"
#include "engine/render/batch_builder.hpp"
#include "engine/render/camera_view.hpp"
#include "engine/render/mask_interaction.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/sort_key.hpp"

namespace engine {
class Engine;
class Camera;
class Renderer;
class RenderWorld;
class SpriteMask;
}  // namespace engine

namespace engine::render {

// The render step of one engine (frame step 9), installed on its Render hook:
// particle simulation, the canvas update, visibility callbacks, each enabled
// camera in ascending depth (ties: creation order), the overlays, a pending
// screenshot, present. Runs the same with any backend.
class RenderSystem {
 public:
  RenderSystem(Engine& engine, std::shared_ptr<RenderBackend> backend);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  RenderBackend& backend() { return *backend_; }
  const std::shared_ptr<RenderBackend>& backend_ptr() const { return backend_; }

  // Hooks for the UI: canvases update before the cameras; screen overlays and
  // the immediate-mode pass draw after them.
  Event<>& canvas_update() { return canvas_update_; }
  Event<>& overlays() { return overlays_; }

  // Writes a PNG of this frame (top row = top of the screen) after its draw.
  void capture_screenshot(std::string path);
  // Each written in the first frame whose unscaled time is at or past its
  // time (replacing any earlier schedule).
  void schedule_screenshots(std::vector<ScreenshotRequest> requests);
  // A screenshot will be written in this frame's draw (as known from its start on).
  bool screenshot_due() const;
  // The camera drawn alone into an offscreen target of the given size.
  CpuImage render_camera_to_image(Camera& camera, int width, int height);
  bool render_camera_to_png(Camera& camera, int width, int height, const std::string& path);

  // The step itself (the hook calls it once per frame).
  void render_frame();

 private:
  struct SortEntry {
    SortKey key;
    MaskInteraction mask_interaction;
    Renderer* renderer;
  };
  struct MaskSpan {
    std::size_t first;
    std::size_t last;
    const SpriteMask* mask;
  };
  // A render pass: renderers prepare their geometry at most once in it,
  // judged against the enabled cameras' views taken at its start.
  void start_render_pass();
  const Bounds& pass_bounds(Renderer& renderer) const;
  bool is_visible_in_pass(Renderer& renderer) const;
  void send_visibility_callbacks();
  void draw_camera(Camera& camera, TargetHandle target, const IntRect& viewport);
  void collect(const CameraView& view);
  void find_mask_spans(const CameraView& view);
  void build_items();
  void write_due_screenshots();
  bool scheduled_screenshot_due() const;

  Engine* engine_;
  RenderWorld* world_;
  std::shared_ptr<RenderBackend> backend_;
  FrameHooks::HookId hook_id_;
  Event<> canvas_update_;
  Event<> overlays_;
  BatchBuilder builder_;
  std::vector<SortEntry> entries_;
  std::vector<MaskSpan> mask_spans_;
  std::vector<Camera*> cameras_;
  std::uint64_t pass_ = 0;
  std::vector<CameraView> views_;  // of the enabled cameras, for visibility
  std::vector<Renderer*> visibility_snapshot_;
  std::vector<std::string> pending_screenshots_;
  std::vector<ScreenshotRequest> scheduled_screenshots_;  // by time
  std::size_t next_screenshot_ = 0;
};

}  // namespace engine::render
