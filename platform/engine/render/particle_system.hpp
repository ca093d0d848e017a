#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/particle_values.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class Time;

// One live particle; positions are in the system's simulation space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  Color start_color = Color::white();
  float start_size = 1.0f;
  float rotation = 0.0f;  // degrees about the view axis
  float start_lifetime = 1.0f;
  float remaining_lifetime = 1.0f;
};

// A minimal CPU emitter drawn as camera-facing quads (the material's texture,
// else the sprite, else flat colour). It simulates in the render step on
// scaled time (unscaled when flagged), from a generator of its own: the
// authored seed, else the renderer's creation number.
class ParticleSystem : public Renderer {
 public:
  enum class SimulationSpace { Local, World };
  enum class ScalingMode { Hierarchy, Local };
  enum class ShapeType { Point, Circle, Cone, Box };
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };
  struct Burst {
    float time = 0.0f;
    int count = 0;
  };
  // Point: any direction. Circle: in the local x/y plane, outward from the
  // centre. Cone: along local +z, spread by the angle, from a disc of the
  // radius. Box: anywhere in the box, along local +z.
  struct Shape {
    ShapeType type = ShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // degrees
    Vector3 box_size{1.0f, 1.0f, 1.0f};
  };

  // Authored settings.
  float duration = 5.0f;
  bool looping = true;
  MinMaxFloat start_lifetime{5.0f};
  MinMaxFloat start_speed{5.0f};
  MinMaxFloat start_size{1.0f};
  MinMaxFloat start_rotation{0.0f};  // degrees
  MinMaxColor start_color;
  float gravity_modifier = 0.0f;
  SimulationSpace simulation_space = SimulationSpace::Local;
  ScalingMode scaling_mode = ScalingMode::Local;
  bool play_on_awake = true;
  int max_particles = 1000;
  bool use_unscaled_time = false;
  float rate_over_time = 10.0f;  // particles per second while emitting
  std::vector<Burst> bursts;
  Shape shape;
  ColorGradient color_over_lifetime;  // multiplies the start colour
  LinearCurve size_over_lifetime;     // multiplies the start size
  std::shared_ptr<Sprite> sprite;
  std::optional<std::uint64_t> random_seed;

  // Starts (or resumes) emitting; bursts at time 0 fire at once.
  void play(bool with_children = true);
  // Stops emitting; live particles finish unless cleared.
  void stop(bool with_children = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void clear(bool with_children = true);
  // From play until stopped (or a non-looping system is past its duration)
  // with no particle alive.
  bool is_playing() const { return playing_; }
  bool is_emitting() const { return emitting_; }
  std::size_t particle_count() const { return particles_.size(); }
  // Seconds into the current cycle.
  float time() const { return cycle_time_; }

  // Replaces the live particles. Ones with remaining lifetime <= 0 are drawn in
  // this frame's render only.
  void set_particles(std::span<const Particle> particles);
  std::span<const Particle> get_particles() const { return particles_; }

  // One simulation step of dt seconds (the render step calls it).
  void simulate(float dt);

  Bounds bounds() const override;
  bool has_content() const override { return !particles_.empty(); }
  const char* kind() const override { return "particles"; }
  void build(render::BatchBuilder& builder) const override;

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  template <class F>
  void for_each_system(bool with_children, F&& action);
  void play_self();
  void stop_self(StopBehavior behavior);
  void advance_emission(float dt);
  void fire_bursts(float from, float to, bool include_from);
  void emit_due();
  void emit(int count);
  Particle make_particle();
  // Simulation space -> world.
  Matrix4x4 emitter_matrix() const;
  const std::vector<render::Vertex>& quads() const;
  Random& random();

  std::vector<Particle> particles_;
  std::optional<Random> random_;
  bool playing_ = false;
  bool emitting_ = false;
  bool particles_handed_over_ = false;
  float cycle_time_ = 0.0f;
  float emission_debt_ = 0.0f;
  mutable std::vector<render::Vertex> quads_;
};

// The simulation phase of the render step: every active, enabled system
// steps by its frame time.
void simulate_particle_systems(std::span<ParticleSystem* const> systems, const Time& time);

}  // namespace engine
