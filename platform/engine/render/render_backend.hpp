#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/assets/cpu_image.hpp"
#include "engine/math/color.hpp"
#include "engine/math/color32.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace engine {
class Renderer;
}

namespace engine::render {

// 0 is "none": the screen as a target, no texture.
using TextureHandle = std::uint32_t;
using TargetHandle = std::uint32_t;
inline constexpr TextureHandle kNoTexture = 0;
inline constexpr TargetHandle kScreenTarget = 0;

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

// Integer pixel rectangle, origin bottom left.
struct IntRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const IntRect&, const IntRect&) = default;
};

// What a fragment does: the blend and the colour formula.
enum class ShaderKind {
  Sprite,         // texel x vertex colour x material colour, straight-alpha blend
  Premultiplied,  // same formula, premultiplied blend
  Additive,       // same formula, additive blend
  Glass,          // texel x colour + highlight x texel alpha, straight-alpha blend
  MaskShape,      // writes no colour; discards texels with alpha <= parameters.x
};

// Stencil use of a draw: mask shapes raise / lower the count where they cover;
// masked renderers test it.
enum class StencilOp { None, Increment, Decrement, TestInside, TestOutside };

struct Vertex {
  Vector3 position;
  Vector2 uv;
  Color32 color;
};

// One pass over a target: the camera's viewport, its clear.
struct PassDesc {
  TargetHandle target = kScreenTarget;
  IntRect viewport;
  std::optional<Color> clear_color;
  bool clear_stencil = true;
};

// Who contributed to a batch, for the recording log.
struct DrawItemInfo {
  const Renderer* renderer = nullptr;
  const char* kind = "";
  std::uint64_t sort_rank = 0;  // position in the camera's sorted list
  int vertex_count = 0;
};

struct DrawBatch {
  std::span<const Vertex> vertices;
  std::span<const std::uint32_t> indices32;  // one of the two index lists is used
  std::span<const std::uint16_t> indices16;
  TextureHandle texture = kNoTexture;  // none samples white
  ShaderKind shader = ShaderKind::Sprite;
  Color material_color = Color::white();
  Color highlight_color = Color::clear();
  Vector4 parameters;
  StencilOp stencil = StencilOp::None;
  std::optional<IntRect> scissor;
  Matrix4x4 view_projection = Matrix4x4::identity();
  std::span<const DrawItemInfo> items;

  std::size_t index_count() const { return indices16.empty() ? indices32.size() : indices16.size(); }
  std::uint32_t index_at(std::size_t i) const { return indices16.empty() ? indices32[i] : indices16[i]; }
};

// The GPU seam. GlBackend draws with OpenGL; NullBackend keeps shadow copies
// and a log for headless runs and tests.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual TextureHandle create_texture(int width, int height, TextureFilter filter, TextureWrap wrap) = 0;
  virtual void set_sampling(TextureHandle texture, TextureFilter filter, TextureWrap wrap) = 0;
  // Replaces `rect` of the texture; `pixels` points at the rect's first texel
  // (bottom row first) inside rows of `row_length` texels.
  virtual void update_texture(TextureHandle texture, const IntRect& rect, const std::uint8_t* pixels,
                              int row_length) = 0;
  virtual void destroy_texture(TextureHandle texture) = 0;

  // An offscreen RGBA8 target with a stencil buffer.
  virtual TargetHandle create_target(int width, int height) = 0;
  virtual void destroy_target(TargetHandle target) = 0;

  virtual void begin_frame(int screen_width, int screen_height) = 0;
  virtual void begin_pass(const PassDesc& pass) = 0;
  virtual void draw(const DrawBatch& batch) = 0;
  // Pixels of the current pass's target, row 0 at the bottom.
  virtual CpuImage read_pixels(const IntRect& rect) = 0;
  virtual void present() = 0;
};

}  // namespace engine::render
