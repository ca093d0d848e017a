#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/data/data_asset.hpp"
#include "engine/math/color32.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace Game::Scripts::Vorlo {

// The colours of one stamp by [column][row], with a transparent extra column
// and row: (width + 1) × (height + 1) entries, stored row by row.
class StampPixels {
 public:
  StampPixels() = default;
  explicit StampPixels(const engine::Texture& stamp);

  engine::Color32 At(int column, int row) const {
    return _colours[static_cast<std::size_t>(row) * (_width + 1) + column];
  }

 private:
  int _width = 0;
  std::vector<engine::Color32> _colours;
};

// The stamps a brush controller paints with, at 100 texels per world unit of
// their sprites. Prepared once for the asset's life (one instance per file),
// the queue serves every controller that shares the asset; successive stamps
// rotate through `brushes` unless there is only one.
class Brush : public engine::DataAsset {
 public:
  using Size2 = std::array<int, 2>;

  float intensity = 0.0F;
  std::vector<std::shared_ptr<engine::Sprite>> brushes;

  float Intensity() const { return intensity; }
  const std::vector<std::shared_ptr<engine::Sprite>>& Brushes() const { return brushes; }
  const Size2& Size() const { return _size; }
  const StampPixels* Pixels() const { return _pixels; }
  bool IsPrepared() const { return _brushesQueue.has_value(); }

  void PrepareBrush();
  // The sprite's whole texture resampled to side × side, side = ⌊texture
  // width × 100 ÷ pixels per unit⌋; recorded in the size and colour tables.
  std::shared_ptr<engine::Texture> InitiateTexture(const engine::Sprite& sprite);
  // None before PrepareBrush (or with no sprites).
  std::shared_ptr<engine::Texture> GetNextBrush();
  std::shared_ptr<engine::Texture> GetBrush();

 private:
  std::optional<std::deque<std::shared_ptr<engine::Texture>>> _brushesQueue;
  std::unordered_map<std::shared_ptr<engine::Texture>, Size2> _brushesSizes;
  std::unordered_map<std::shared_ptr<engine::Texture>, StampPixels> _brushesPixels;
  std::shared_ptr<engine::Texture> _brush;
  Size2 _size{0, 0};
  const StampPixels* _pixels = nullptr;
  bool _single = false;
};

}  // namespace Game::Scripts::Vorlo
