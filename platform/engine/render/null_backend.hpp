#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_backend.hpp"
#include "engine/render/software_target.hpp"

namespace engine::render {

// One line of the recording log.
struct PassRecord {
  TargetHandle target = kScreenTarget;
  IntRect viewport;
  std::optional<Color> clear_color;
};

struct DrawRecord {
  std::string path;  // the renderer's object path ("Root/Child"), empty for none
  std::string kind;  // "sprite", "line", "particles", "text", "mask", ...
  std::uint64_t sort_rank = 0;
  TextureHandle texture = kNoTexture;
  ShaderKind shader = ShaderKind::Sprite;
  StencilOp stencil = StencilOp::None;
  int vertex_count = 0;
  int batch = 0;  // index of the batch within the frame
};

struct UploadRecord {
  TextureHandle texture = kNoTexture;
  IntRect rect;
  std::size_t bytes = 0;
};

struct FrameLog {
  std::vector<PassRecord> passes;
  std::vector<DrawRecord> draws;
  std::vector<UploadRecord> uploads;
  int batch_count = 0;
  void clear();
};

// A backend without a GPU. It keeps every texture as last uploaded (what the
// screen would show), optionally records each frame, and optionally
// rasterizes the draws in software so headless screenshots show the scene.
class NullBackend final : public RenderBackend {
 public:
  struct Options {
    bool record = false;
    bool rasterize = false;
  };
  NullBackend() : NullBackend(Options{}) {}
  explicit NullBackend(Options options) : options_(options) {}

  void set_recording(bool on) { options_.record = on; }
  void set_rasterizing(bool on) { options_.rasterize = on; }
  // The log of the frame being drawn (the previous frame once a new one
  // begins, uploads between frames included).
  const FrameLog& log() const { return log_; }
  const FrameLog& last_frame_log() const { return last_log_; }
  // The texture as last uploaded; throws ArgumentError for unknown handles.
  const CpuImage& shadow(TextureHandle texture) const;
  std::size_t texture_count() const { return textures_.size(); }

  TextureHandle create_texture(int width, int height, TextureFilter filter, TextureWrap wrap) override;
  void set_sampling(TextureHandle texture, TextureFilter filter, TextureWrap wrap) override;
  void update_texture(TextureHandle texture, const IntRect& rect, const std::uint8_t* pixels,
                      int row_length) override;
  void destroy_texture(TextureHandle texture) override;
  TargetHandle create_target(int width, int height) override;
  void destroy_target(TargetHandle target) override;
  void begin_frame(int screen_width, int screen_height) override;
  void begin_pass(const PassDesc& pass) override;
  void draw(const DrawBatch& batch) override;
  CpuImage read_pixels(const IntRect& rect) override;
  void present() override {}

 private:
  void record_draw(const DrawBatch& batch);
  SoftwareTarget& current_target();

  Options options_;
  std::unordered_map<TextureHandle, SoftwareTexture> textures_;
  std::unordered_map<TargetHandle, SoftwareTarget> targets_;
  SoftwareTarget screen_;
  TargetHandle current_ = kScreenTarget;
  TextureHandle next_texture_ = 1;
  TargetHandle next_target_ = 1;
  FrameLog log_;
  FrameLog last_log_;
};

}  // namespace engine::render
