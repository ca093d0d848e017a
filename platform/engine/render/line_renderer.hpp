#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// A polyline drawn as one camera-facing quad strip with simple joins and no
// caps. Width and colour go from their start to their end values by the
// normalized length along the line. The texture comes from the material;
// without one the strip is flat colour.
class LineRenderer : public Renderer {
 public:
  enum class TextureMode { Stretch, Tile };

  float start_width = 1.0f;
  float end_width = 1.0f;
  Color start_color = Color::white();
  Color end_color = Color::white();
  // On: positions are world points; off: points in the object's space.
  bool use_world_space = true;
  // Stretch: u runs 0..1 over the whole line. Tile: the texture repeats every
  // start width x texture aspect (width / height) along the length.
  TextureMode texture_mode = TextureMode::Stretch;

  std::size_t position_count() const { return positions_.size(); }
  // A shrink discards the last points; a grow appends (0, 0, 0).
  void set_position_count(std::size_t count) { positions_.resize(count); }
  // An index outside the line is ignored (set) or reads (0, 0, 0) (get).
  void set_position(std::size_t index, Vector3 position);
  Vector3 get_position(std::size_t index) const;
  void set_positions(std::span<const Vector3> positions) { positions_.assign(positions.begin(), positions.end()); }
  std::span<const Vector3> positions() const { return positions_; }

  Bounds bounds() const override;
  bool has_content() const override { return positions_.size() >= 2; }
  const char* kind() const override { return "line"; }
  void build(render::BatchBuilder& builder) const override;

 private:
  // The strip's vertices, two per point (left side then right side).
  const std::vector<render::Vertex>& strip() const;

  std::vector<Vector3> positions_;
  mutable std::vector<render::Vertex> strip_;
  mutable std::vector<Vector3> world_points_;
};

}  // namespace engine
