/*
 * Runs particle systems frame by frame and checks how many particles live, where they are, and how
 * many of their vertices are drawn. Each test takes a quiet, seeded system from add_system, sets
 * the few fields it cares about, calls play and steps the engine by a fixed 0.1 s. Expected counts
 * follow from rate, burst, duration and lifetime, so changing the step or a lifetime means working
 * them out again.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.hpp"
#include "platform/engine/render/render_fixture.hpp"

namespace engine::render::testing {
namespace {

constexpr double kDt = 0.1;

// A stopped system (no play on awake) with a fixed seed and no steady rate.
ParticleSystem& add_system(RenderFixture& f, const std::string& name = "fx", Transform* parent = nullptr) {
  SceneObject& object = f.engine.create_object(name, parent);
  auto& system = object.add_component<ParticleSystem>();
  // add_component may already have started the system, because play_on_awake is switched off only
  // on the next line. Clearing first leaves no particles made with the default settings.
  system.stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
  system.play_on_awake = false;
  system.random_seed = 7;
  system.rate_over_time = 0;
  system.start_speed = 0.0f;
  system.start_size = 0.2f;
  return system;
}

// Each particle is drawn as a quad of 4 vertices, so dividing the sum by 4 gives the particles
// drawn in the last frame.
int drawn_particle_vertices(const RenderFixture& f) {
  int vertices = 0;
  for (const DrawRecord& draw : f.backend->log().draws) vertices += draw.kind == "particles" ? draw.vertex_count : 0;
  return vertices;
}

TEST(ParticleSystem, BurstAtZeroFiresAtPlayAndStopLetsParticlesFinish) {
  RenderFixture f;
  // The engine's first frame runs at time 0. Spending it before the system exists means each later
  // step(kDt) advances the particles by a full 0.1 s.
  f.engine.step();
  ParticleSystem& system = add_system(f);
  // Lies between two frame times: the burst is still alive at 0.3 s and gone at 0.4 s.
  system.start_lifetime = 0.35f;
  system.bursts = {{0.0f, 12}};
  EXPECT_FALSE(system.is_playing());
  system.play();
  // The burst at time 0 fires inside play() itself, before any frame is stepped.
  EXPECT_EQ(system.particle_count(), 12u);
  EXPECT_TRUE(system.is_playing());
  EXPECT_TRUE(system.is_emitting());
  // Without arguments, stop() ends emission but keeps the living particles, so the system counts
  // as playing until they die.
  system.stop();
  EXPECT_FALSE(system.is_emitting());
  f.engine.step(kDt);
  EXPECT_EQ(drawn_particle_vertices(f), 48);
  f.engine.step_frames(2, kDt);
  EXPECT_EQ(system.particle_count(), 12u);
  EXPECT_TRUE(system.is_playing());
  f.engine.step(kDt);  // 0.4 s: past the lifetime
  EXPECT_EQ(system.particle_count(), 0u);
  EXPECT_FALSE(system.is_playing());

  system.play();  // a restart fires the burst again; a clearing stop ends at once
  EXPECT_EQ(system.particle_count(), 12u);
  system.stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system.particle_count(), 0u);
  EXPECT_FALSE(system.is_playing());
}

TEST(ParticleSystem, NonLoopingSystemPlaysUntilItsDurationAndLastParticleAreOver) {
  RenderFixture f;
  f.engine.step();
  ParticleSystem& system = add_system(f);
  system.looping = false;
  system.duration = 0.5f;
  system.rate_over_time = 20;  // two per frame
  // A particle is counted in three frames, as 0.25 s lies between two and three steps. With two
  // born in each of frames 1 to 5, the count climbs 2, 4, 6, stays at 6 up to frame 5, then falls
  // 4, 2, 0.
  system.start_lifetime = 0.25f;
  system.play();
  std::vector<std::pair<bool, bool>> states;  // (emitting, playing) after each frame
  std::vector<std::size_t> counts;
  for (int i = 0; i < 9; ++i) {
    f.engine.step(kDt);
    states.emplace_back(system.is_emitting(), system.is_playing());
    counts.push_back(system.particle_count());
  }
  // Frame times 0.1 .. 0.9: emission ends at 0.5, the last particles die by 0.75.
  EXPECT_EQ(counts, (std::vector<std::size_t>{2, 4, 6, 6, 6, 4, 2, 0, 0}));
  // Index i holds frame i + 1, so states[3] is 0.4 s, states[4] is 0.5 s and states[7] is 0.8 s.
  EXPECT_EQ(states[3], (std::pair{true, true}));
  EXPECT_EQ(states[4], (std::pair{false, true}));
  EXPECT_EQ(states[7], (std::pair{false, false}));
}

TEST(ParticleSystem, LoopingSwitchedOffEndsAfterTheCurrentCycle) {
  RenderFixture f;
  f.engine.step();
  ParticleSystem& system = add_system(f);
  system.duration = 1.0f;
  // Shorter than the 0.5 s between bursts, so one burst is gone before the next fires and each
  // appears as a rise from zero.
  system.start_lifetime = 0.15f;
  system.bursts = {{0.0f, 3}, {0.5f, 1}};
  system.play();
  // play() has already fired the first burst of 3, which the loop would not see as a rise.
  std::size_t fired = 3;
  std::size_t previous = 3;
  for (int frame = 1; frame <= 40; ++frame) {
    // Set before the step that reaches 2.5 s; that burst must still fire, as the third cycle runs
    // on to 3.0 s.
    if (frame == 25) system.looping = false;  // at 2.5 s, in the third cycle
    f.engine.step(kDt);
    if (system.particle_count() > previous) fired += system.particle_count() - previous;
    previous = system.particle_count();
    if (frame == 29) {
      EXPECT_TRUE(system.is_emitting());
    }
    if (frame == 30) {
      EXPECT_FALSE(system.is_emitting());
    }
  }
  EXPECT_EQ(fired, 3u * 4u);  // bursts of cycles 1, 2, 3; none at 3.0 s
  EXPECT_FALSE(system.is_playing());
}

TEST(ParticleSystem, RateSetEveryFrameAndLifetimeReadAndSet) {
  RenderFixture f;
  f.engine.step();
  ParticleSystem& system = add_system(f);
  // The shortest lifetime outlasts the four frames below, so no particle dies and the count is a
  // plain running sum: 30, 50, 60, 60.
  system.start_lifetime = MinMaxFloat(2.0f, 3.0f);
  EXPECT_EQ(system.start_lifetime.mode, MinMaxFloat::Mode::TwoConstants);
  EXPECT_EQ(system.start_lifetime.constant_min, 2.0f);
  EXPECT_EQ(system.start_lifetime.constant_max, 3.0f);
  system.play();
  std::size_t expected = 0;
  for (float rate : {300.0f, 200.0f, 100.0f, 0.0f}) {
    system.rate_over_time = rate;
    f.engine.step(kDt);
    // Adding 0.5 rounds to the nearest whole number; a bare cast would turn a product just under
    // 30 into 29.
    expected += static_cast<std::size_t>(rate * kDt + 0.5);
    EXPECT_EQ(system.particle_count(), expected);
  }
  for (const Particle& particle : system.get_particles()) {
    EXPECT_GE(particle.start_lifetime, 2.0f);
    EXPECT_LE(particle.start_lifetime, 3.0f);
  }
  // Assigning a single number also switches the mode back from the two-value range.
  system.start_lifetime = 4.0f;
  EXPECT_EQ(system.start_lifetime.mode, MinMaxFloat::Mode::Constant);
  system.rate_over_time = 10;
  f.engine.step(kDt);
  // A rate of 10 adds one particle in this frame, and the newest is at the back. Older ones keep
  // the lifetime they were born with.
  EXPECT_EQ(system.get_particles().back().start_lifetime, 4.0f);
}

TEST(ParticleSystem, SimulatesOnScaledTimeUnlessFlagged) {
  RenderFixture f;
  f.engine.step();
  ParticleSystem& scaled = add_system(f, "scaled");
  ParticleSystem& unscaled = add_system(f, "unscaled");
  unscaled.use_unscaled_time = true;
  for (ParticleSystem* system : {&scaled, &unscaled}) {
    // The particles need to move, or an unchanged position would prove nothing about frozen time.
    system->start_speed = 1.0f;
    system->rate_over_time = 10;
    system->play();
  }
  f.engine.step(kDt);
  f.engine.time().set_time_scale(0);
  f.engine.step(kDt);  // the scale applies from this frame
  // A copy, because the system's own list is what the next frames could change.
  const auto frozen = std::vector<Particle>(scaled.get_particles().begin(), scaled.get_particles().end());
  const std::size_t unscaled_count = unscaled.particle_count();
  f.engine.step_frames(3, kDt);
  ASSERT_EQ(scaled.particle_count(), frozen.size());
  EXPECT_EQ(scaled.get_particles()[0].position, frozen[0].position);
  EXPECT_EQ(scaled.get_particles()[0].remaining_lifetime, frozen[0].remaining_lifetime);
  // At 10 per second, each 0.1 s frame adds one particle to the unscaled system even at time scale
  // 0.
  EXPECT_EQ(unscaled.particle_count(), unscaled_count + 3);
}

TEST(ParticleSystem, HandedOverParticlesShowInExactlyOneRender) {
  RenderFixture f;
  f.engine.step();
  ParticleSystem& system = add_system(f);
  const std::vector<Particle> handed{{{0, 0, 0}, {}, Color::red(), 0.5f, 0, 1, 0},
                                     {{1, 0, 0}, {}, Color::red(), 0.5f, 0, 1, -1}};
  // The system is never played, so what is drawn comes from the handed-over list alone: 2
  // particles, 8 vertices, then nothing in the next frame.
  system.set_particles(handed);
  f.engine.step(kDt);
  EXPECT_EQ(drawn_particle_vertices(f), 8);
  ASSERT_EQ(system.get_particles().size(), 2u);
  EXPECT_EQ(system.get_particles()[1].position, (Vector3{1, 0, 0}));
  f.engine.step(kDt);
  EXPECT_EQ(drawn_particle_vertices(f), 0);
  EXPECT_EQ(system.particle_count(), 0u);
}

TEST(ParticleSystem, ActivationPlaysOnAwakeAndDeactivationClears) {
  RenderFixture f;
  f.engine.step();
  ParticleSystem& parent = add_system(f, "parent");
  ParticleSystem& child = add_system(f, "child", &parent.transform());
  for (ParticleSystem* system : {&parent, &child}) {
    system->bursts = {{0.0f, 4}};
    // Far longer than the test, so a count of zero can only come from clearing and not from
    // particles dying.
    system->start_lifetime = 10.0f;
  }
  parent.play();  // also plays the child
  EXPECT_EQ(child.particle_count(), 4u);
  parent.stop();
  EXPECT_FALSE(child.is_emitting());

  child.play_on_awake = true;
  parent.object().set_active(false);
  EXPECT_EQ(parent.particle_count(), 0u);
  EXPECT_EQ(child.particle_count(), 0u);
  EXPECT_FALSE(child.is_playing());
  parent.object().set_active(true);
  // The count was zero while inactive, so these 4 come from a new burst and are not left over.
  EXPECT_EQ(child.particle_count(), 4u);   // play on awake, each activation
  EXPECT_EQ(parent.particle_count(), 0u);  // play on awake is off
  EXPECT_FALSE(parent.is_playing());
}

TEST(ParticleSystem, OwnSeededGeneratorLeavesTheSharedSequenceAlone) {
  RenderFixture f;
  f.engine.step();
  f.engine.random().seed(42);
  const std::uint64_t shared_state = f.engine.random().state();
  std::vector<Vector3> first_positions;
  // Both runs get the same seed from add_system, so the second system must repeat the first one's
  // positions.
  for (int run = 0; run < 2; ++run) {
    ParticleSystem& system = add_system(f, "fx" + std::to_string(run));
    system.shape.type = ParticleSystem::ShapeType::Circle;
    system.shape.radius = 2.0f;
    system.start_lifetime = MinMaxFloat(1.0f, 2.0f);
    system.bursts = {{0.0f, 20}};
    system.play();
    std::vector<Vector3> positions;
    for (const Particle& particle : system.get_particles()) {
      // The small margin allows for float rounding at the rim of the circle.
      EXPECT_LE(particle.position.magnitude(), 2.0f + 1e-5f);
      positions.push_back(particle.position);
    }
    if (run == 0) first_positions = positions;
    else EXPECT_EQ(positions, first_positions);  // same seed, same particles
  }
  // Had the systems drawn from the engine's generator, its state would have moved on.
  EXPECT_EQ(f.engine.random().state(), shared_state);
}

}  // namespace
}  // namespace engine::render::testing
