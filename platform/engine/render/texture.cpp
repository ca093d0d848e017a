/*
 * Keeps a picture in CPU memory and mirrors it to a GPU texture on demand. Pixel writes change the
 * CPU bytes and grow a single dirty rectangle; apply() sends that rectangle to the backend, while
 * bind() creates the GPU texture and uploads the whole picture. The backend is held weakly, so the
 * setters, apply() and release_gpu_copy() lock it first and skip the GPU work when it is gone.
 * Pixel access, encoding and rescaling pass the readable check before they touch the image.
 */
#include "engine/render/texture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/png_codec.hpp"
#include "engine/core/errors.hpp"

namespace engine {

namespace {

// The size must be above 0. In C++ the remainder takes the sign of the dividend, so repeat has to
// shift negatives up: with size 4, -1 gives -1 and then 3, while clamp gives 0.
int wrap_index(int value, int size, Texture::Wrap wrap) {
  if (wrap == Texture::Wrap::Repeat) {
    const int m = value % size;
    return m < 0 ? m + size : m;
  }
  return std::clamp(value, 0, size - 1);
}

// Adding 0.5 before the floor rounds half up: 0.5 becomes 127.5, then 128. Clamping first keeps
// the cast within 0..255.
std::uint8_t channel_byte(float value) {
  return static_cast<std::uint8_t>(std::floor(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f));
}

// Where destination index `index` of `size` samples a source of `source_size`:
// the first and last indices land on the first and last source texels.
struct SampleSpan {
  int low = 0;
  int high = 0;
  float weight = 0;  // of `high`
};

// Resizing 3 texels to 4 puts index 1 at 1 * 2 / 3 = 0.67, so low is 0, high is 1 and the weight
// is 0.67. A destination of one texel samples the middle instead, which also avoids dividing by
// zero. At the last texel high is held equal to low, so the blend never reads past the edge.
SampleSpan sample_span(int index, int size, int source_size) {
  const float position =
      size > 1 ? static_cast<float>(index) * static_cast<float>(source_size - 1) / static_cast<float>(size - 1)
               : static_cast<float>(source_size - 1) * 0.5f;
  const int low = std::min(static_cast<int>(position), source_size - 1);
  return {low, std::min(low + 1, source_size - 1), position - static_cast<float>(low)};
}

// Bilinear blend of four texels, colours weighted by their alpha.
Color32 blend(const CpuImage& image, const SampleSpan& column, const SampleSpan& row) {
  const std::array<std::pair<const std::uint8_t*, float>, 4> taps{{
      {image.rgba.data() + (static_cast<std::size_t>(row.low) * image.width + column.low) * 4,
       (1 - column.weight) * (1 - row.weight)},
      {image.rgba.data() + (static_cast<std::size_t>(row.low) * image.width + column.high) * 4,
       column.weight * (1 - row.weight)},
      {image.rgba.data() + (static_cast<std::size_t>(row.high) * image.width + column.low) * 4,
       (1 - column.weight) * row.weight},
      {image.rgba.data() + (static_cast<std::size_t>(row.high) * image.width + column.high) * 4,
       column.weight * row.weight},
  }};
  float alpha = 0;
  std::array<float, 3> colour{};
  for (const auto& [texel, weight] : taps) {
    // Colour sums carry weight times alpha and are divided by the summed alpha at the end. Opaque
    // red and transparent black at half weight each give alpha 127.5 and red 0.5 * 255 * 255 /
    // 127.5 = 255: full red at alpha 128, not a darkened red.
    const float weighted_alpha = weight * texel[3];
    alpha += weighted_alpha;
    for (std::size_t c = 0; c < 3; ++c) colour[c] += weighted_alpha * texel[c];
  }
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::clamp(std::floor(value + 0.5f), 0.0f, 255.0f));
  };
  // With no alpha at all there is no colour to recover, and the division below would be by zero.
  if (alpha <= 0) return {0, 0, 0, 0};
  return {byte(colour[0] / alpha), byte(colour[1] / alpha), byte(colour[2] / alpha), byte(alpha)};
}

}  // namespace

Texture::Texture(CpuImage image, std::string name, bool readable) : image_(std::move(image)), readable_(readable) {
  set_name(std::move(name));
}

std::shared_ptr<Texture> Texture::create(int width, int height, std::string name) {
  return from_cpu_image(CpuImage::filled(width, height), std::move(name));
}

std::shared_ptr<Texture> Texture::from_cpu_image(CpuImage image, std::string name, bool readable) {
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<Texture>(new Texture(std::move(image), std::move(name), readable));
}

Texture::~Texture() { release_gpu_copy(); }

Color32 Texture::to_color32(Color colour) {
  return {channel_byte(colour.r), channel_byte(colour.g), channel_byte(colour.b), channel_byte(colour.a)};
}

void Texture::require_readable() const {
  if (!readable_) throw InvalidOperationError(fmt::format("Texture '{}' is not readable", name()));
}

// Without a live backend the value is just kept; bind() passes it on when it creates the GPU
// texture. The same holds for set_wrap().
void Texture::set_filter(Filter filter) {
  filter_ = filter;
  if (auto backend = backend_.lock()) backend->set_sampling(handle_, filter_, wrap_);
}

void Texture::set_wrap(Wrap wrap) {
  wrap_ = wrap;
  if (auto backend = backend_.lock()) backend->set_sampling(handle_, filter_, wrap_);
}

bool Texture::load_image(std::span<const std::uint8_t> bytes) {
  std::optional<CpuImage> decoded = decode_png(bytes);
  if (!decoded) return false;
  image_ = std::move(*decoded);
  // The dirty box refers to the old picture and the GPU texture has the old size, so both are
  // dropped. The next bind() then creates a texture of the new size.
  clear_dirty();
  release_gpu_copy();
  return true;
}

std::vector<std::uint8_t> Texture::encode_png() const {
  require_readable();
  return engine::encode_png(image_);
}

std::vector<std::uint8_t> Texture::encode_jpg(int quality) const {
  require_readable();
  return engine::encode_jpg(image_, quality);
}

Color32 Texture::get_pixel32(int x, int y) const {
  require_readable();
  // This has to come before wrap_index(), which would take a remainder by zero or clamp to an
  // upper bound of -1.
  if (image_.width == 0 || image_.height == 0) return {0, 0, 0, 0};
  const std::uint8_t* texel = image_.rgba.data() + (static_cast<std::size_t>(wrap_index(y, image_.height, wrap_)) *
                                                        image_.width + wrap_index(x, image_.width, wrap_)) * 4;
  return {texel[0], texel[1], texel[2], texel[3]};
}

std::vector<Color32> Texture::get_pixels32(int x, int y, int block_width, int block_height) const {
  require_readable();
  if (x < 0 || y < 0 || block_width < 0 || block_height < 0 || x + block_width > width() ||
      y + block_height > height()) {
    throw ArgumentError(fmt::format("Texture '{}': block outside the texture", name()));
  }
  std::vector<Color32> out;
  out.reserve(static_cast<std::size_t>(block_width) * block_height);
  for (int row = y; row < y + block_height; ++row) {
    for (int column = x; column < x + block_width; ++column) out.push_back(get_pixel32(column, row));
  }
  return out;
}

void Texture::set_pixels32(int x, int y, int block_width, int block_height, std::span<const Color32> pixels) {
  require_readable();
  // Both the bounds and the pixel count are checked before the first write, so a rejected block
  // leaves the picture untouched.
  if (x < 0 || y < 0 || block_width < 0 || block_height < 0 || x + block_width > width() ||
      y + block_height > height() || pixels.size() != static_cast<std::size_t>(block_width) * block_height) {
    throw ArgumentError(fmt::format("Texture '{}': block outside the texture or of the wrong size", name()));
  }
  for (int row = 0; row < block_height; ++row) {
    for (int column = 0; column < block_width; ++column) {
      set_pixel32(x + column, y + row, pixels[static_cast<std::size_t>(row) * block_width + column]);
    }
  }
}

std::vector<Color> Texture::get_pixels() const {
  std::vector<Color> out;
  for (Color32 texel : get_pixels32()) out.push_back(texel.to_color());
  return out;
}

void Texture::set_pixels(std::span<const Color> pixels) {
  std::vector<Color32> bytes;
  bytes.reserve(pixels.size());
  for (Color colour : pixels) bytes.push_back(to_color32(colour));
  set_pixels32(bytes);
}

// The span views the image's own storage, so load_image(), which replaces the image, makes earlier
// spans stale.
std::span<std::uint8_t> Texture::pixel_bytes() {
  require_readable();
  return image_.rgba;
}

std::span<const std::uint8_t> Texture::pixel_bytes() const {
  require_readable();
  return image_.rgba;
}

void Texture::mark_dirty(int x, int y, int block_width, int block_height) {
  const int x0 = std::max(x, 0);
  const int y0 = std::max(y, 0);
  const int x1 = std::min(x + block_width, width());
  const int y1 = std::min(y + block_height, height());
  // An empty intersection must not reach expand_dirty(), which would still move the edges. For a
  // partial overlap, x = -2 with width 5 marks columns 0 to 2.
  if (x0 < x1 && y0 < y1) expand_dirty(x0, y0, x1, y1);
}

void Texture::apply() {
  // Testing x alone is enough: every expansion adds a box that is non-empty on both axes, and the
  // clean state has x0 above x1.
  if (dirty_x0_ >= dirty_x1_) return;
  if (auto backend = backend_.lock()) {
    const render::IntRect rect{dirty_x0_, dirty_y0_, dirty_x1_ - dirty_x0_, dirty_y1_ - dirty_y0_};
    // The upload starts at the rectangle's first texel, but the last argument stays the full
    // picture width, because that is the distance between rows in the CPU copy.
    const std::uint8_t* first = image_.rgba.data() + (static_cast<std::size_t>(rect.y) * image_.width + rect.x) * 4;
    backend->update_texture(handle_, rect, first, image_.width);
  }
  // The box is cleared even without a backend, since a later bind() uploads the whole picture
  // anyway.
  clear_dirty();
}

void Texture::clear_dirty() {
  dirty_x0_ = dirty_y0_ = kCleanLow;
  dirty_x1_ = dirty_y1_ = kCleanHigh;
}

std::shared_ptr<Texture> Texture::scaled_copy(int width, int height) const {
  require_readable();
  if (width < 1 || height < 1) {
    throw ArgumentError(fmt::format("Texture '{}': a scaled copy needs a size of at least 1 x 1, not {} x {}", name(),
                                    width, height));
  }
  if (width == this->width() && height == this->height()) return from_cpu_image(image_, name());
  CpuImage scaled = CpuImage::filled(width, height);
  if (image_.width == 0 || image_.height == 0) return from_cpu_image(std::move(scaled), name());
  // Column positions are the same for every row, so they are worked out once.
  std::vector<SampleSpan> columns;
  columns.reserve(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) columns.push_back(sample_span(x, width, image_.width));
  for (int y = 0; y < height; ++y) {
    const SampleSpan row = sample_span(y, height, image_.height);
    for (int x = 0; x < width; ++x) scaled.set_pixel(x, y, blend(image_, columns[static_cast<std::size_t>(x)], row));
  }
  return from_cpu_image(std::move(scaled), name());
}

std::size_t Texture::count_alpha_above(std::uint8_t threshold) const {
  require_readable();
  std::size_t count = 0;
  const std::uint8_t* bytes = image_.rgba.data();
  const std::size_t size = image_.rgba.size();
  // Alpha is the fourth byte of each texel, hence the start at 3.
  for (std::size_t i = 3; i < size; i += 4) count += bytes[i] > threshold ? 1 : 0;
  return count;
}

render::TextureHandle Texture::bind(const std::shared_ptr<render::RenderBackend>& backend) {
  // The handle means something only to the backend that issued it. A different backend, or one
  // that has expired, fails this comparison and leads to a fresh texture.
  if (handle_ != render::kNoTexture && backend_.lock() == backend) return handle_;
  release_gpu_copy();
  backend_ = backend;
  handle_ = backend->create_texture(width(), height(), filter_, wrap_);
  backend->update_texture(handle_, {0, 0, width(), height()}, image_.rgba.data(), width());
  return handle_;
}

void Texture::release_gpu_copy() {
  // The texture is destroyed while the backend and handle are still known. If the backend is
  // already gone, the handle is merely forgotten.
  if (auto backend = backend_.lock(); backend && handle_ != render::kNoTexture) backend->destroy_texture(handle_);
  backend_.reset();
  handle_ = render::kNoTexture;
}

}  // namespace engine
