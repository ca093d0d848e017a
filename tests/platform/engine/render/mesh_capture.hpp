/*
 * Gives tests the vertices and indices that a renderer builds, without running an engine frame.
 * capture_meshes lets the renderer fill a BatchBuilder and submits the result to a CaptureBackend,
 * which stores a copy of each batch it is told to draw. Texture, target and pass calls go on to a
 * null backend, so handles and pixel reads behave as they do there.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/render/batch_builder.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/renderer.hpp"

namespace engine::render::testing {

// The geometry of one batch as the backend received it.
struct CapturedMesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  TextureHandle texture = kNoTexture;
};

// A null backend that also keeps a copy of every batch's geometry.
class CaptureBackend final : public RenderBackend {
 public:
  std::vector<CapturedMesh> meshes;
  NullBackend inner;

  TextureHandle create_texture(int w, int h, TextureFilter f, TextureWrap r) override { return inner.create_texture(w, h, f, r); }
  void set_sampling(TextureHandle t, TextureFilter f, TextureWrap r) override { inner.set_sampling(t, f, r); }
  void update_texture(TextureHandle t, const IntRect& rect, const std::uint8_t* p, int row) override {
    inner.update_texture(t, rect, p, row);
  }
  void destroy_texture(TextureHandle t) override { inner.destroy_texture(t); }
  TargetHandle create_target(int w, int h) override { return inner.create_target(w, h); }
  void destroy_target(TargetHandle t) override { inner.destroy_target(t); }
  void begin_frame(int w, int h) override { inner.begin_frame(w, h); }
  void begin_pass(const PassDesc& pass) override { inner.begin_pass(pass); }
  // Copies the data, so the meshes stay usable after the batch is gone. The draw is not passed to
  // inner, so inner's log and pixels know nothing of it.
  void draw(const DrawBatch& batch) override {
    CapturedMesh mesh{{batch.vertices.begin(), batch.vertices.end()}, {}, batch.texture};
    for (std::size_t i = 0; i < batch.index_count(); ++i) mesh.indices.push_back(batch.index_at(i));
    meshes.push_back(std::move(mesh));
  }
  CpuImage read_pixels(const IntRect& rect) override { return inner.read_pixels(rect); }
  void present() override {}
};

// What the renderer builds, batch by batch.
inline std::vector<CapturedMesh> capture_meshes(const Renderer& renderer) {
  BatchBuilder builder;
  // With a single item there is nothing to sort against, so both zeros are arbitrary.
  builder.begin_item({&renderer, renderer.kind(), 0, 0}, StencilOp::None);
  renderer.build(builder);
  auto backend = std::make_shared<CaptureBackend>();
  builder.submit(backend, Matrix4x4::identity());
  return backend->meshes;
}

}  // namespace engine::render::testing
