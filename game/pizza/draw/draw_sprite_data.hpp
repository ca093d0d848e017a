#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"

namespace Game::Scripts::Vorlo {

// The hidden copy of a source sprite that painting uncovers: an overlay
// "PaintResult" (1.3 times the source, under the parent) shows a texture
// that starts fully transparent and takes the source's texels where painted.
class DrawSpriteData {
 public:
  DrawSpriteData(const engine::Ref<engine::SpriteRenderer>& source,
                 const engine::Ref<engine::Transform>& parent, float sourceAlpha, float drawAlpha);

  // Rebuilds the textures; the overlay object, its renderer and the painted
  // count survive. Throws InvalidOperationError for an unreadable texture.
  void Initiate(const engine::Ref<engine::SpriteRenderer>& source,
                const engine::Ref<engine::Transform>& parent, float sourceAlpha, float drawAlpha);

  // Uncovers one texel (counted when it changes); uploads when asked.
  void DrawPixel(int x, int y, bool apply);
  // Uncovers the texels of the disc of radius r around texel (x, y) and
  // uploads once when any texel of the disc lies inside the texture.
  void DrawDisc(int x, int y, float r);
  float TotalDrawPercent() const;
  void SaveDrawing();

  std::shared_ptr<engine::Texture> Texture;
  float PixelUnitX = 0.0F;
  float PixelUnitY = 0.0F;

  const engine::Ref<engine::SpriteRenderer>& DrawSpriteRenderer() const { return _drawSpriteRenderer; }
  const std::shared_ptr<engine::Texture>& DrawTexture() const { return _drawTexture; }
  int PixelsCount() const { return _pixelsCount; }
  int PixelsCountPainted() const { return _pixelsCountPainted; }

 private:
  void CreateOverlay(engine::Transform& parent, engine::Vector3 boundsSize);
  // Copies the source texel at byte `index` when it is opaque and still
  // hidden; counts it.
  bool CopyTexel(std::span<const std::uint8_t> source, std::span<std::uint8_t> draw, std::size_t index);

  int _pixelsCount = 0;
  int _pixelsCountPainted = 0;
  std::shared_ptr<engine::Texture> _drawTexture;
  engine::Ref<engine::SpriteRenderer> _drawSpriteRenderer;
  engine::Ref<engine::SceneObject> _drawObject;
};

}  // namespace Game::Scripts::Vorlo
