/*
 * Carries out the render backend's calls in main memory. Uploads write into CPU images, and
 * begin_pass picks the target that later draws and read_pixels work on. Recording and rasterizing
 * are independent options, but offscreen targets are rasterized even when the screen is not.
 * begin_frame moves the finished log aside, so it can be read while the next one fills.
 */
#include "engine/render/null_backend.hpp"

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/render/object_path.hpp"
#include "engine/render/renderer.hpp"

namespace engine::render {

void FrameLog::clear() {
  passes.clear();
  draws.clear();
  uploads.clear();
  batch_count = 0;
}

const CpuImage& NullBackend::shadow(TextureHandle texture) const {
  const auto found = textures_.find(texture);
  if (found == textures_.end()) throw ArgumentError(fmt::format("Unknown texture handle {}", texture));
  return found->second.image;
}

// Handles count up and are not given out again after destroy_texture, so a stale one finds nothing
// rather than another texture.
TextureHandle NullBackend::create_texture(int width, int height, TextureFilter filter, TextureWrap wrap) {
  const TextureHandle handle = next_texture_++;
  textures_[handle] = SoftwareTexture{CpuImage::filled(width, height), filter, wrap};
  return handle;
}

void NullBackend::set_sampling(TextureHandle texture, TextureFilter filter, TextureWrap wrap) {
  const auto found = textures_.find(texture);
  if (found == textures_.end()) return;
  found->second.filter = filter;
  found->second.wrap = wrap;
}

void NullBackend::update_texture(TextureHandle texture, const IntRect& rect, const std::uint8_t* pixels,
                                 int row_length) {
  const auto found = textures_.find(texture);
  if (found == textures_.end() || rect.empty()) return;
  CpuImage& image = found->second.image;
  const std::size_t row_bytes = static_cast<std::size_t>(rect.width) * 4;
  // Byte offset of the rectangle's first pixel, at four bytes a pixel: x = 3, y = 2 in an image 10
  // wide gives (2 * 10 + 3) * 4 = 92. The caller must keep the rectangle inside the image.
  std::uint8_t* first = image.rgba.data() + (static_cast<std::size_t>(rect.y) * image.width + rect.x) * 4;
  if (rect.width == row_length && rect.width == image.width) {
    // Whole rows on both sides: one block copy.
    std::copy_n(pixels, row_bytes * rect.height, first);
  } else {
    // The two sides step differently: the source by row_length pixels, the image by its own width.
    for (int row = 0; row < rect.height; ++row) {
      std::copy_n(pixels + static_cast<std::size_t>(row) * row_length * 4, row_bytes,
                  first + static_cast<std::size_t>(row) * image.width * 4);
    }
  }
  if (options_.record) log_.uploads.push_back({texture, rect, row_bytes * rect.height});
}

void NullBackend::destroy_texture(TextureHandle texture) { textures_.erase(texture); }

TargetHandle NullBackend::create_target(int width, int height) {
  const TargetHandle handle = next_target_++;
  targets_[handle].resize(width, height);
  return handle;
}

void NullBackend::destroy_target(TargetHandle target) { targets_.erase(target); }

void NullBackend::begin_frame(int screen_width, int screen_height) {
  if (options_.record) {
    // Swapping avoids a copy and keeps the vectors' storage in use; the clear then drops the frame
    // before last.
    std::swap(last_log_, log_);
    log_.clear();
  }
  if (options_.rasterize) screen_.resize(screen_width, screen_height);
}

SoftwareTarget& NullBackend::current_target() {
  if (current_ == kScreenTarget) return screen_;
  // A target has to outlive its pass: at() throws if it was destroyed after begin_pass chose it.
  return targets_.at(current_);
}

void NullBackend::begin_pass(const PassDesc& pass) {
  // An unknown target falls back to the screen, while the log keeps the handle that was asked for.
  current_ = targets_.contains(pass.target) ? pass.target : kScreenTarget;
  if (options_.record) log_.passes.push_back({pass.target, pass.viewport, pass.clear_color});
  if (options_.rasterize || current_ != kScreenTarget) {
    current_target().clear(pass.viewport, pass.clear_color, pass.clear_stencil);
  }
}

void NullBackend::draw(const DrawBatch& batch) {
  if (options_.record) record_draw(batch);
  if (!options_.rasterize && current_ == kScreenTarget) return;
  // A batch whose texture handle is unknown is still drawn, with a null texture.
  const auto found = textures_.find(batch.texture);
  current_target().draw(batch, found == textures_.end() ? nullptr : &found->second);
}

void NullBackend::record_draw(const DrawBatch& batch) {
  // All items of a batch share one number, so draws that were merged can be recognized in the log.
  const int batch_index = log_.batch_count++;
  for (const DrawItemInfo& item : batch.items) {
    log_.draws.push_back({item.renderer ? object_path(item.renderer->object()) : std::string(), item.kind,
                          item.sort_rank, batch.texture, batch.shader, batch.stencil, item.vertex_count,
                          batch_index});
  }
}

CpuImage NullBackend::read_pixels(const IntRect& rect) { return current_target().read(rect); }

}  // namespace engine::render
