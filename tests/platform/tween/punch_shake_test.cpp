/*
 * Checks the punch curve by itself, then punch and shake tweens on a transform's scale. The tween
 * tests sample the scale after each of 20 frames, which cover the one-second motion exactly, so
 * the last sample is the end state. Both kinds must finish on the value they started from.
 */
#include "platform/tween/tween_fixture.hpp"
#include "tween/punch.hpp"

namespace engine::tw::testing {
namespace {

using PunchShakeTest = TweenTest;

TEST(PunchFactor, LobesAndElasticity) {
  EXPECT_FLOAT_EQ(punch_factor(0.5f, 0, 1), 0.5f);  // vibrato 0 counts as 1
  EXPECT_FLOAT_EQ(punch_factor(0.0f, 5, 1), 0.0f);
  EXPECT_NEAR(punch_factor(1.0f, 5, 1), 0.0f, 1e-6f);
  EXPECT_LT(punch_factor(0.3f, 5, 1), 0.0f);
  // At this point the curve swings backward, as the line above shows with elasticity 1; elasticity
  // 0 flattens that swing to nothing.
  EXPECT_FLOAT_EQ(punch_factor(0.3f, 5, 0), 0.0f);
}

// Scale after each frame of a 1 s motion at 20 frames per second.
std::vector<Vector3> samples(Engine& engine, Transform& t) {
  std::vector<Vector3> out;
  for (int i = 0; i < 20; ++i) {
    engine.step(0.05);
    out.push_back(t.local_scale());
  }
  return out;
}

TEST_F(PunchShakeTest, PunchEndsAtItsBaseAndWithoutElasticityNeverDipsBelow) {
  struct Case {
    float elasticity;
    bool dips;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    Transform& t = object("Punched");
    punch_scale(ref(t), {1, 1, 1}, 1, 5, c.elasticity);
    bool dipped = false;
    // The small margin keeps float rounding from counting as a dip.
    for (const Vector3 s : samples(engine, t)) dipped = dipped || s.x < 1.0f - 1e-5f;
    EXPECT_EQ(dipped, c.dips) << "elasticity " << c.elasticity;
    // An exact comparison, so even a rounding error left over at the end fails.
    EXPECT_EQ(t.local_scale(), Vector3::one());
  }
}

TEST_F(PunchShakeTest, ShakeStaysWithinStrengthEndsAtItsStartAndRepeatsWithTheSeed) {
  const ShakeOptions options{{0.5f, 0.5f, 0.5f}, 10, 90, true};
  std::vector<Vector3> runs[2];
  for (auto& run : runs) {
    // Seeded anew for each run; otherwise the second run would carry on with the generator's later
    // numbers and the two could not match.
    tweens.random().seed(7);
    Transform& t = object("Shaken");
    t.set_local_scale({2, 2, 2});
    shake_scale(ref(t), 1, options);
    run = samples(engine, t);
    EXPECT_EQ(t.local_scale(), Vector3(2, 2, 2));
  }
  EXPECT_EQ(runs[0], runs[1]);
  bool moved = false;
  for (const Vector3 s : runs[0]) {
    EXPECT_LE(std::fabs(s.x - 2), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(s.y - 2), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(s.z - 2), 0.5f + 1e-5f);
    // A shake that did nothing would pass all the bounds above, so real movement is required as
    // well.
    moved = moved || (s - Vector3(2, 2, 2)).magnitude() > 0.05f;
  }
  EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace engine::tw::testing
