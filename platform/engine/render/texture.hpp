#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/cpu_image.hpp"
#include "engine/assets/png_codec.hpp"
#include "engine/data/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/math/color32.hpp"
#include "engine/render/render_backend.hpp"

namespace engine {

// An RGBA8 picture with a CPU copy (row 0 at the bottom, 4 bytes per texel)
// and a GPU copy that changes only at apply(). Pixel access throws
// InvalidOperationError "Texture '<name>' is not readable" on unreadable ones.
class Texture : public Asset {
 public:
  using Filter = render::TextureFilter;
  using Wrap = render::TextureWrap;

  // Transparent black.
  static std::shared_ptr<Texture> create(int width, int height, std::string name = {});
  static std::shared_ptr<Texture> from_cpu_image(CpuImage image, std::string name, bool readable = true);
  ~Texture() override;

  int width() const { return image_.width; }
  int height() const { return image_.height; }
  bool is_readable() const { return readable_; }
  void set_readable(bool readable) { readable_ = readable; }
  Filter filter() const { return filter_; }
  Wrap wrap() const { return wrap_; }
  void set_filter(Filter filter);
  void set_wrap(Wrap wrap);

  // Decodes PNG (or JPG) bytes and takes the image's size; false and
  // unchanged on bad data. The new picture uploads whole at the next use.
  bool load_image(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode_png() const;
  // Opaque JPG of the texels (alpha dropped), quality 1..100.
  std::vector<std::uint8_t> encode_jpg(int quality = kDefaultJpgQuality) const;

  // One texel. Reads outside clamp (wrap for repeat); writes outside do
  // nothing. Float writes clamp to 0..1, scale by 255 and round half up.
  Color get_pixel(int x, int y) const { return get_pixel32(x, y).to_color(); }
  Color32 get_pixel32(int x, int y) const;
  void set_pixel(int x, int y, Color colour) { set_pixel32(x, y, to_color32(colour)); }
  inline void set_pixel32(int x, int y, Color32 colour);

  // Blocks, row 0 at the bottom; the whole texture without arguments. A
  // block must lie inside the texture (ArgumentError otherwise).
  std::vector<Color32> get_pixels32() const { return get_pixels32(0, 0, width(), height()); }
  std::vector<Color32> get_pixels32(int x, int y, int block_width, int block_height) const;
  void set_pixels32(std::span<const Color32> pixels) { set_pixels32(0, 0, width(), height(), pixels); }
  void set_pixels32(int x, int y, int block_width, int block_height, std::span<const Color32> pixels);
  std::vector<Color> get_pixels() const;
  void set_pixels(std::span<const Color> pixels);

  // Raw bytes for hot loops; writers report what they touched with mark_dirty.
  std::span<std::uint8_t> pixel_bytes();
  std::span<const std::uint8_t> pixel_bytes() const;
  void mark_dirty(int x, int y, int block_width, int block_height);

  // Uploads the bounding rectangle of everything written since the last
  // apply; nothing when clean.
  void apply();

  // The whole picture resampled (bilinear, corners onto corners, colours
  // weighted by alpha so transparent texels add no dark fringe) into a new
  // readable width x height texture; an equal size copies exactly. Throws
  // ArgumentError for sizes below 1 and the not-readable error.
  std::shared_ptr<Texture> scaled_copy(int width, int height) const;

  // Texels whose alpha byte is above the threshold; one pass.
  std::size_t count_alpha_above(std::uint8_t threshold) const;

  // The GPU copy on `backend`, created (and uploaded whole) on first use.
  render::TextureHandle bind(const std::shared_ptr<render::RenderBackend>& backend);

  static Color32 to_color32(Color colour);

 private:
  Texture(CpuImage image, std::string name, bool readable);
  void require_readable() const;
  inline void expand_dirty(int x0, int y0, int x1, int y1);
  void clear_dirty();
  void release_gpu_copy();

  CpuImage image_;
  bool readable_ = true;
  Filter filter_ = Filter::Bilinear;
  Wrap wrap_ = Wrap::Clamp;
  // Dirty texels since the last apply: [x0, x1) x [y0, y1). Clean is the
  // inverted extreme box, which any expansion replaces.
  static constexpr int kCleanLow = std::numeric_limits<int>::max();
  static constexpr int kCleanHigh = std::numeric_limits<int>::min();
  int dirty_x0_ = kCleanLow, dirty_y0_ = kCleanLow, dirty_x1_ = kCleanHigh, dirty_y1_ = kCleanHigh;
  std::weak_ptr<render::RenderBackend> backend_;
  render::TextureHandle handle_ = render::kNoTexture;
};

// Hot in pixel loops: each edge is stored only when it moves, so a loop
// writing inside the box reads it without waiting on its own stores.
inline void Texture::expand_dirty(int x0, int y0, int x1, int y1) {
  if (x0 < dirty_x0_) dirty_x0_ = x0;
  if (y0 < dirty_y0_) dirty_y0_ = y0;
  if (x1 > dirty_x1_) dirty_x1_ = x1;
  if (y1 > dirty_y1_) dirty_y1_ = y1;
}

// The texel is one 4-byte copy.
inline void Texture::set_pixel32(int x, int y, Color32 colour) {
  static_assert(sizeof(Color32) == 4);
  if (!readable_) require_readable();
  const int width = image_.width;
  // Unsigned compares catch negative coordinates too.
  if (static_cast<unsigned>(x) >= static_cast<unsigned>(width) ||
      static_cast<unsigned>(y) >= static_cast<unsigned>(image_.height)) {
    return;
  }
  expand_dirty(x, y, x + 1, y + 1);
  std::memcpy(image_.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4, &colour, 4);
}

}  // namespace engine
