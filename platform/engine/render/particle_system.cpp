/*
 * Moves particles through time and turns them into textured quads. Each step ages and moves the
 * live particles, then works out which bursts and how much of the steady rate fall into the step,
 * and emits that many from the sampled shape. Two flags carry the state: emitting_ means new
 * particles may still come, while playing_ outlasts it until the last particle is gone. Bounds and
 * drawing both rebuild the quads from the current particles. The systems register with the render
 * world on awake and leave it on destroy.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_geometry.hpp"
#include "engine/render/texture.hpp"

namespace engine {

namespace {

constexpr float kGravity = -9.81f;
// Cycles shorter than this are treated as this long, so a zero duration
// cannot stall the simulation.
constexpr float kShortestCycle = 1e-3f;
constexpr float kRateTolerance = 1e-3f;

Vector3 unit_sphere_direction(Random& random) {
  const float z = random.range(-1.0f, 1.0f);
  const float angle = random.angle_degrees() * mathf::kDeg2Rad;
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// A start position and unit direction in the emitter's space.
std::pair<Vector3, Vector3> sample_shape(const ParticleSystem::Shape& shape, Random& random) {
  using Type = ParticleSystem::ShapeType;
  switch (shape.type) {
    case Type::Point:
      return {Vector3{}, unit_sphere_direction(random)};
    case Type::Circle: {
      const auto [x, y] = random.inside_unit_circle();
      const Vector3 direction = Vector3{x, y, 0.0f}.normalized();
      // A point at the exact centre has no outward direction, so right is used.
      return {Vector3{x, y, 0.0f} * shape.radius, direction == Vector3{} ? Vector3::right() : direction};
    }
    case Type::Cone: {
      const auto [x, y] = random.inside_unit_circle();
      // The tilt grows with distance from the axis: at 45 degrees the centre fires straight ahead
      // and the rim at (1, 0, 1) normalized. The clamp to 89 keeps the tangent from blowing up
      // near 90.
      const float spread = std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * mathf::kDeg2Rad);
      return {Vector3{x, y, 0.0f} * shape.radius, Vector3{x * spread, y * spread, 1.0f}.normalized()};
    }
    case Type::Box: {
      const float x = random.range(-0.5f, 0.5f);
      const float y = random.range(-0.5f, 0.5f);
      const float z = random.range(-0.5f, 0.5f);
      return {Vector3::scale({x, y, z}, shape.box_size), Vector3::forward()};
    }
  }
  return {Vector3{}, Vector3::forward()};
}

}  // namespace

template <class F>
void ParticleSystem::for_each_system(bool with_children, F&& action) {
  if (!with_children) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : object().get_components_in_children<ParticleSystem>()) action(*system);
}

void ParticleSystem::play(bool with_children) {
  for_each_system(with_children, [](ParticleSystem& system) { system.play_self(); });
}

void ParticleSystem::stop(bool with_children, StopBehavior behavior) {
  for_each_system(with_children, [behavior](ParticleSystem& system) { system.stop_self(behavior); });
}

void ParticleSystem::clear(bool with_children) {
  for_each_system(with_children, [](ParticleSystem& system) {
    system.particles_.clear();
    // A system that still emits stays playing, since new particles will follow.
    if (!system.emitting_) system.playing_ = false;
  });
}

void ParticleSystem::play_self() {
  // Playing while already emitting does not restart the cycle. A stopped system restarts, and
  // particles still alive are kept.
  if (!is_active_and_enabled() || emitting_) return;
  playing_ = emitting_ = true;
  cycle_time_ = 0.0f;
  emission_debt_ = 0.0f;
  // Fires the bursts at time 0 right away. The first step covers only times after its start, so it
  // would miss them.
  fire_bursts(0.0f, 0.0f, true);
}

void ParticleSystem::stop_self(StopBehavior behavior) {
  emitting_ = false;
  cycle_time_ = 0.0f;
  if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::set_particles(std::span<const Particle> particles) {
  particles_.assign(particles.begin(), particles.end());
  particles_handed_over_ = true;
  if (!particles_.empty()) playing_ = true;
}

// A step after set_particles is skipped whole, ageing and emission included, and clears the flag.
// Otherwise, expired particles go first, which frees room under max_particles, and emission comes
// last, so new particles are not moved in the step that makes them.
void ParticleSystem::simulate(float dt) {
  // Handed-over particles show as given in this frame's render.
  if (std::exchange(particles_handed_over_, false)) return;
  const float gravity = kGravity * gravity_modifier * dt;
  std::erase_if(particles_, [dt](Particle& particle) {
    particle.remaining_lifetime -= dt;
    return particle.remaining_lifetime <= 0.0f;
  });
  for (Particle& particle : particles_) {
    particle.velocity.y += gravity;
    particle.position += particle.velocity * dt;
  }
  if (emitting_) advance_emission(dt);
  if (!emitting_ && particles_.empty()) playing_ = false;
}

// Splits a step at each cycle end. With length 1, cycle time 0.9 and dt 0.3, the loop covers (0.9,
// 1] and the rest covers [0, 0.2]. After a wrap the start is included, so a burst at time 0 fires
// in every cycle, and no burst fires twice at a boundary.
void ParticleSystem::advance_emission(float dt) {
  const float length = std::max(duration, kShortestCycle);
  float from = cycle_time_;
  float to = cycle_time_ + dt;
  bool include_from = false;
  while (to >= length) {
    fire_bursts(from, length, include_from);
    emission_debt_ += rate_over_time * (length - from);
    // A system that does not loop emits what is due up to the cycle's end, drops the fraction and
    // stops; live particles run on.
    if (!looping) {
      emit_due();
      emission_debt_ = 0.0f;
      emitting_ = false;
      cycle_time_ = length;
      return;
    }
    to -= length;
    from = 0.0f;
    include_from = true;
  }
  fire_bursts(from, to, include_from);
  emission_debt_ += rate_over_time * (to - from);
  emit_due();
  cycle_time_ = to;
}

// The whole particles owed by the rate; the tolerance keeps float sums such
// as 20 x 0.1 s from falling one short.
void ParticleSystem::emit_due() {
  // The fraction carries over: a debt of 2.5 emits 2 and leaves 0.5. When the tolerance rounds
  // 2.9995 up to 3, the max stops the debt from going negative.
  const float whole = std::floor(emission_debt_ + kRateTolerance);
  emission_debt_ = std::max(0.0f, emission_debt_ - whole);
  emit(static_cast<int>(whole));
}

// Bursts whose time lies in (from, to], or [from, to] when include_from.
void ParticleSystem::fire_bursts(float from, float to, bool include_from) {
  for (const Burst& burst : bursts) {
    const bool after_start = include_from ? burst.time >= from : burst.time > from;
    if (after_start && burst.time <= to) emit(burst.count);
  }
}

void ParticleSystem::emit(int count) {
  // Particles beyond the limit are dropped, not owed for later. The room is fixed before the loop
  // because each push_back changes the size.
  const int room = std::max(0, max_particles - static_cast<int>(particles_.size()));
  for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(make_particle());
}

// All samples come from one generator, so reordering them changes what a given seed produces.
Particle ParticleSystem::make_particle() {
  Random& generator = random();
  auto [position, direction] = sample_shape(shape, generator);
  Particle particle;
  const float speed = start_speed.sample(generator);
  particle.start_lifetime = particle.remaining_lifetime = start_lifetime.sample(generator);
  particle.start_size = start_size.sample(generator);
  particle.rotation = start_rotation.sample(generator);
  particle.start_color = start_color.sample(generator);
  // World particles take the emitter's transform once, at birth, and then ignore its movement;
  // local ones are transformed whenever the quads are built. Normalizing again keeps the emitter's
  // scale out of the speed.
  if (simulation_space == SimulationSpace::World) {
    const Matrix4x4 matrix = emitter_matrix();
    position = matrix.multiply_point3x4(position);
    direction = matrix.multiply_vector(direction).normalized();
  }
  particle.position = position;
  particle.velocity = direction * speed;
  return particle;
}

Random& ParticleSystem::random() {
  // The generator is made on first use, so a seed has to be set before the first particle is
  // emitted.
  if (!random_) random_.emplace(random_seed.value_or(instance_id()));
  return *random_;
}

Matrix4x4 ParticleSystem::emitter_matrix() const {
  // Outside Hierarchy mode the parents' scale is left out and only the object's own local scale
  // counts.
  if (scaling_mode == ScalingMode::Hierarchy) return transform().local_to_world_matrix();
  return Matrix4x4::trs(transform().position(), transform().rotation(), transform().local_scale());
}

// Refills one shared buffer, so the returned reference holds its contents only until the next
// call, including one made through bounds.
const std::vector<render::Vertex>& ParticleSystem::quads() const {
  quads_.clear();
  const Matrix4x4 matrix = emitter_matrix();
  const bool local = simulation_space == SimulationSpace::Local;
  // The length of the matrix's first column is its x scale, used for both sides of the quad.
  const float size_scale = Vector3(matrix.column(0).x, matrix.column(0).y, matrix.column(0).z).magnitude();
  const Vector2 uv0 = sprite ? sprite->uv_min() : Vector2{0.0f, 0.0f};
  const Vector2 uv1 = sprite ? sprite->uv_max() : Vector2{1.0f, 1.0f};
  for (const Particle& particle : particles_) {
    // Age runs from 0 at birth to 1 at death: 1 second left of 4 gives 0.75. A zero lifetime
    // counts as fully aged, which avoids the division.
    const float age = particle.start_lifetime > 0.0f
                          ? mathf::clamp01(1.0f - particle.remaining_lifetime / particle.start_lifetime)
                          : 1.0f;
    const Vector3 centre = local ? matrix.multiply_point3x4(particle.position) : particle.position;
    const float half = 0.5f * particle.start_size * size_over_lifetime.evaluate(age, 1.0f) * size_scale;
    const float angle = particle.rotation * mathf::kDeg2Rad;
    // Half the quad's width, turned by the rotation; up is the same vector turned a further 90
    // degrees. The corners then go around the quad from its lower left, four per particle, as
    // build expects.
    const Vector3 across{std::cos(angle) * half, std::sin(angle) * half, 0.0f};
    const Vector3 up{-across.y, across.x, 0.0f};
    const Color32 colour = Texture::to_color32(particle.start_color * color_over_lifetime.evaluate(age, Color::white()));
    quads_.push_back({centre - across - up, {uv0.x, uv0.y}, colour});
    quads_.push_back({centre + across - up, {uv1.x, uv0.y}, colour});
    quads_.push_back({centre + across + up, {uv1.x, uv1.y}, colour});
    quads_.push_back({centre - across + up, {uv0.x, uv1.y}, colour});
  }
  return quads_;
}

Bounds ParticleSystem::bounds() const {
  return render::bounds_of(quads(), transform().position());
}

void ParticleSystem::build(render::BatchBuilder& builder) const {
  const auto& vertices = quads();
  if (vertices.empty()) return;
  builder.begin_submesh(surface(sprite ? sprite->texture().get() : nullptr));
  for (std::size_t i = 0; i < vertices.size(); i += 4) {
    builder.add_quad(vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]);
  }
}

void ParticleSystem::awake() {
  Renderer::awake();
  world().add(*this);
}

void ParticleSystem::on_destroy() {
  world().remove(*this);
  Renderer::on_destroy();
}

void ParticleSystem::on_enable() {
  if (play_on_awake) play_self();
}

// The emission debt needs no reset here, because play_self zeroes it before emission starts again.
void ParticleSystem::on_disable() {
  particles_.clear();
  particles_handed_over_ = false;
  emitting_ = playing_ = false;
  cycle_time_ = 0.0f;
}

void simulate_particle_systems(std::span<ParticleSystem* const> systems, const Time& time) {
  for (ParticleSystem* system : systems) {
    if (!system->is_active_and_enabled()) continue;
    system->simulate(system->use_unscaled_time ? time.unscaled_delta_time() : time.delta_time());
  }
}

}  // namespace engine
