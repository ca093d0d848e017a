/*
 * Builds lines from points and compares the particles they hold with positions, colours and sizes
 * worked out in the tests. Each test gets its line from one helper, which configures the object
 * while inactive and then runs a frame, so the particles can be read at once. Layout is checked
 * first, then colour over time, the duration error and point access by index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "classic_fixture.hpp"
#include "engine/math/quaternion.hpp"
#include "game/classic/lines/line_particle.hpp"

namespace classic_testing {
namespace {

using engine::Vector3;

class LineParticleTest : public ClassicTest {
 protected:
  // The offset and the 30 degree turn are there to be noticed: the offset must come off each
  // particle position, and the turn must read 0 afterwards.
  LineParticle& Line(std::vector<Vector3> points, int resolution, float duration = 0) {
    auto& object = engine_.create_object("Line");
    object.set_active(false);
    object.transform().set_local_position({0.5F, -0.25F, 0});
    object.transform().set_local_euler_angles({0, 0, 30});
    auto& system = object.add_component<engine::ParticleSystem>();
    system.duration = duration;
    auto& line = object.add_component<LineParticle>();
    line.m_Points = std::move(points);
    line.m_Resolution = resolution;
    line.m_ColorLine.colorKeys = {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
    object.set_active(true);
    Step();
    return line;
  }
};

// R particles for each segment, placed along it less the line's own
// position, coloured along the gradient, sized as set.
TEST_F(LineParticleTest, ParticlesRunAlongTheSegments) {
  // The expected count is (points - 1) * resolution, or 0 below two points: four points at
  // resolution 5 give 3 * 5 = 15.
  const struct {
    std::vector<Vector3> points;
    int resolution;
    std::size_t particles;
  } rows[] = {{{}, 10, 0}, {{{1, 1, 0}}, 10, 0}, {{{0, 0, 0}, {1, 0, 0}}, 4, 4},
              {{{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {3, 2, 0}}, 5, 15}};
  for (const auto& row : rows) {
    auto& line = Line(row.points, row.resolution);
    const auto particles = line.m_ParticleSystem->get_particles();
    ASSERT_EQ(line.m_ParticlePoints.size(), row.particles);
    EXPECT_EQ(particles.size(), row.particles);
    const int count = static_cast<int>(row.particles);
    for (int n = 0; n < count; ++n) {
      // At resolution 5, n = 7 gives i = 1 and k = 2: 0.4 of the way from (1, 0, 0) to (1, 2, 0)
      // is (1, 0.8, 0), which less the offset is (0.5, 1.05, 0).
      const int i = n / row.resolution;
      const int k = n % row.resolution;
      const Vector3 from = row.points[static_cast<std::size_t>(i)];
      const Vector3 to = row.points[static_cast<std::size_t>(i + 1)];
      const Vector3 expected = from + (to - from) * (static_cast<float>(k) / static_cast<float>(row.resolution)) -
                               Vector3{0.5F, -0.25F, 0};
      const auto& particle = particles[static_cast<std::size_t>(n)];
      EXPECT_NEAR(particle.position.x, expected.x, 1e-5) << n;
      EXPECT_NEAR(particle.position.y, expected.y, 1e-5) << n;
      // The gradient spans the whole line, not each segment, and the last of 15 particles sits at
      // 14/15, short of full blue.
      const float along = static_cast<float>(n) / static_cast<float>(count);
      EXPECT_NEAR(particle.start_color.r, 1 - along, 1e-5) << n;
      EXPECT_NEAR(particle.start_color.b, along, 1e-5) << n;
      EXPECT_FLOAT_EQ(particle.start_size, 0.25F);
    }
    EXPECT_EQ(line.transform().local_scale().x, LineParticle::kScale.x);
    EXPECT_EQ(line.transform().local_scale().y, LineParticle::kScale.y);
    if (count > 0) {
      EXPECT_EQ(line.m_ParticleSystem->scaling_mode, engine::ParticleSystem::ScalingMode::Hierarchy);
    }
    EXPECT_FALSE(line.m_ParticleSystem->looping);
    EXPECT_FALSE(line.m_ParticleSystem->play_on_awake);
    EXPECT_NEAR(line.transform().local_euler_angles().z, 0, 1e-4);
  }
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The moving colour is the gradient at the fractional part of n / count plus the game time.
TEST_F(LineParticleTest, DynamicColoursMoveWithTheGameTime) {
  auto& line = Line({{0, 0, 0}, {2, 0, 0}}, 8);
  line.m_ColorOption = LineParticle::Dynamic;
  Step(37);
  const float now = engine_.time().time();
  for (int n = 0; n < 8; ++n) {
    // Blue equals the gradient position, so n = 6 at 0.5 s gives 1.25, which wraps to 0.25.
    float position = static_cast<float>(n) / 8 + now;
    position -= std::floor(position);
    EXPECT_NEAR(line.m_ParticleSystem->get_particles()[static_cast<std::size_t>(n)].start_color.b, position, 1e-4);
  }
}

TEST_F(LineParticleTest, ALongDurationIsReportedOnceAndTheLineStillDraws) {
  auto& line = Line({{0, 0, 0}, {1, 1, 0}}, 3, 5);
  // Ten more frames must not add a second error.
  Step(10);
  EXPECT_EQ(Count(engine::LogLevel::Error), 1);
  ASSERT_FALSE(log_.records().empty());
  EXPECT_EQ(log_.records().back().message, LineParticle::kDurationError);
  EXPECT_EQ(line.m_ParticleSystem->get_particles().size(), 3u);
}

TEST_F(LineParticleTest, PointsAreSetAndReadWithinRangeOnly) {
  auto& line = Line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 2);
  line.SetPosition(1, {1, 3, 0});
  EXPECT_FLOAT_EQ(line.GetPosition(1).y, 3);
  // With two particles per segment, particle 2 starts the second segment and so sits on point 1.
  // No frame runs in between, so the setter itself has to refresh the particles.
  EXPECT_NEAR(line.m_ParticleSystem->get_particles()[2].position.y, 3 + 0.25F, 1e-5);
  // These indices lie just outside 0 to 2: the write is dropped, and the read gives 0 rather than
  // 9.
  for (const int outside : {-1, 3}) {
    line.SetPosition(outside, {9, 9, 9});
    EXPECT_FLOAT_EQ(line.GetPosition(outside).x, 0) << outside;
  }
  EXPECT_EQ(line.m_Points.size(), 3u);
}

}  // namespace
}  // namespace classic_testing
