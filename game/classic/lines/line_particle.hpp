#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/particle_system.hpp"
#include "game/classic/lines/colour_gradient.hpp"

// A polyline drawn as a row of particles, `m_Resolution` per segment, whose
// colours run along a gradient: fixed from the first particle to the last
// (`Static`) or moving along the line once a second (`Dynamic`).
class LineParticle : public engine::Script {
 public:
  enum ColorOption { Static = 0, Dynamic = 1 };
  static constexpr float kMaxDuration = 0.1F;
  static constexpr const char* kDurationError = "Particle System duration may not work, DURATION must set zero.";
  static constexpr engine::Vector3 kScale{2.5087F, 2.2401F, 1};

  int m_Resolution = 10;
  float m_Size = 0.25F;
  ColourGradient m_ColorLine;
  int m_ColorOption = Static;
  int m_DrawOption = 0;
  std::vector<engine::Vector3> m_Points;
  int m_CurrentPointLength = 0;
  int m_CurrentResolution = 0;
  engine::Ref<engine::ParticleSystem> m_ParticleSystem;
  engine::Ref<engine::Transform> m_Transform;
  std::vector<engine::Particle> m_ParticlePoints;
  std::vector<engine::Vector3> pointVector3;

  // Replaces the point and redraws, for an index within the points.
  void SetPosition(int index, engine::Vector3 position);
  // The point, or the zero vector outside the points.
  engine::Vector3 GetPosition(int index) const;

  void awake() override;
  void on_enable() override;
  void update() override;

 private:
  bool InRange(int index) const { return index >= 0 && index < static_cast<int>(m_Points.size()); }
  void Rebuild();
  void Draw();
  float GradientPosition(int particle, int count) const;

  bool has_array_ = false;
};
