#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/render/render_backend.hpp"

namespace engine::render {

// Draws with OpenGL 3.3 core (GLSL 330) or OpenGL ES 3.0 (GLSL 300 es)
// through libepoxy, on the context current when it is made. Painter's order:
// no depth test, no culling; stencil masks need an 8-bit stencil buffer.
class GlBackend final : public RenderBackend {
 public:
  // present() runs `present` (the window's buffer swap).
  GlBackend(bool gles, std::function<void()> present);
  ~GlBackend() override;
  GlBackend(const GlBackend&) = delete;
  GlBackend& operator=(const GlBackend&) = delete;

  int draw_calls() const { return draw_calls_; }  // in the current frame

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
  void present() override;

 private:
  struct Target {
    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned stencil = 0;
  };
  void apply_blend(ShaderKind shader);
  void apply_stencil(StencilOp op);

  std::function<void()> present_;
  unsigned program_ = 0;
  unsigned vertex_array_ = 0;
  unsigned vertex_buffer_ = 0;
  unsigned index_buffer_ = 0;
  unsigned white_texture_ = 0;
  int u_view_projection_ = -1, u_texture_ = -1, u_material_ = -1, u_highlight_ = -1, u_mode_ = -1, u_cutoff_ = -1;
  std::unordered_map<TargetHandle, Target> targets_;
  TargetHandle next_target_ = 1;
  IntRect viewport_;
  int draw_calls_ = 0;
};

}  // namespace engine::render
