/*
 * Lays particles along a polyline and hands them to the particle system on the same object.
 * update() rebuilds the particle array when the resolution or the number of points has changed,
 * and redraws each frame; SetPosition redraws at once. Nothing is drawn until the first rebuild
 * has made the array, so an earlier on_enable has no visible effect.
 */
#include "game/classic/lines/line_particle.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/math/quaternion.hpp"

void LineParticle::awake() {
  m_Transform = transform().ref_as<engine::Transform>();
  auto* system = object().get_component<engine::ParticleSystem>();
  if (!system) return;
  m_ParticleSystem = system->ref_as<engine::ParticleSystem>();
  system->looping = false;
  if (system->duration > kMaxDuration) engine::log_error(kDurationError);
  system->play_on_awake = false;
  transform().set_rotation(engine::Quaternion::identity());
}

void LineParticle::on_enable() {
  if (m_ParticleSystem) Draw();
}

void LineParticle::update() {
  const int count = static_cast<int>(m_Points.size());
  if (m_CurrentResolution != m_Resolution || !has_array_ || m_CurrentPointLength != count) Rebuild();
  if (!m_ParticleSystem) return;
  m_ParticleSystem->set_particles(m_ParticlePoints);
  Draw();
  transform().set_local_scale(kScale);
}

void LineParticle::Rebuild() {
  m_CurrentPointLength = static_cast<int>(m_Points.size());
  m_CurrentResolution = m_Resolution;
  // Four points make three segments, so resolution 10 gives 30 particles. Having no points is
  // handled apart, as it would give -10, and the max below keeps a negative resolution from
  // becoming a huge size.
  const int particles = m_CurrentPointLength > 0 ? m_Resolution * (m_CurrentPointLength - 1) : 0;
  m_ParticlePoints.assign(static_cast<std::size_t>(std::max(particles, 0)), engine::Particle{});
  has_array_ = true;
  Draw();
}

float LineParticle::GradientPosition(int particle, int count) const {
  const float along = static_cast<float>(particle) / static_cast<float>(count);
  if (m_ColorOption != Dynamic) return along;
  const float moving = along + engine::Engine::current().time().time();
  // Keeping only the fraction wraps the position: 0.75 along the line at time 2.5 gives 3.25,
  // sampled at 0.25.
  return moving - std::floor(moving);
}

void LineParticle::Draw() {
  const int count = static_cast<int>(m_Points.size());
  if (count < 2 || !has_array_ || !m_ParticleSystem) return;
  const int resolution = m_Resolution;
  const int particles = static_cast<int>(m_ParticlePoints.size());
  const auto own = transform().local_position();
  for (int i = 0; i < count; ++i) {
    // The last point wraps to j = 0, which makes the inner loop's bound 0, so no closing segment
    // is drawn.
    const int j = i + 1 < count ? i + 1 : 0;
    const auto& from = m_Points[static_cast<std::size_t>(i)];
    const auto step = (m_Points[static_cast<std::size_t>(j)] - from) / static_cast<float>(resolution);
    // Each segment fills its start but not its end: from x 0 to 5 at resolution 10 the particles
    // sit at 0, 0.5 and so on to 4.5. The limit on particles matters when m_Points has grown since
    // the last Rebuild().
    for (int k = 0; i * resolution + k < j * resolution && i * resolution + k < particles; ++k) {
      auto& particle = m_ParticlePoints[static_cast<std::size_t>(i * resolution + k)];
      particle.position = from + step * static_cast<float>(k) - own;
      particle.start_color = m_ColorLine.Evaluate(GradientPosition(i * resolution + k, particles));
      particle.start_size = m_Size;
    }
  }
  m_ParticleSystem->scaling_mode = engine::ParticleSystem::ScalingMode::Hierarchy;
  transform().set_local_scale(kScale);
  m_ParticleSystem->set_particles(m_ParticlePoints);
}

void LineParticle::SetPosition(int index, engine::Vector3 position) {
  if (!InRange(index)) return;
  m_Points[static_cast<std::size_t>(index)] = position;
  Draw();
}

engine::Vector3 LineParticle::GetPosition(int index) const {
  return InRange(index) ? m_Points[static_cast<std::size_t>(index)] : engine::Vector3{};
}
