/*
 * Plays small clips on small object trees and compares the driven properties with values worked
 * out from the keys, then loads controllers and clips from files. Clips and sprites are registered
 * with the fixture under the names the JSON uses, and engine steps move the time. A curve that
 * finds no target or has the wrong kind is left out with a warning while the others go on. A file
 * with a bad item gives no asset, and the logged error names the item.
 */
#include <fstream>

#include "animator_fixture.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text/text_mesh.hpp"
#include "engine/resources/resources.hpp"
#include "support/temp_folder.hpp"

namespace engine::animator_testing {
namespace {

// A curve without a path drives the animator's own object. The default interpolation is linear;
// "constant" keeps y at 1 until the key at 0.5, and "hermite" without tangents eases z as 3t² −
// 2t³. The test creates no "Ghost", so that curve has no target.
constexpr const char* kProbeClip = R"({"name": "probe", "length": 1,
  "curves": [
    {"type": "Transform", "property": "localPosition.x", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]},
    {"type": "Transform", "property": "localPosition.y",
     "keys": [{"time": 0, "value": 1, "interpolation": "constant"}, {"time": 0.5, "value": 3}]},
    {"type": "Transform", "property": "localPosition.z",
     "keys": [{"time": 0, "value": 0, "interpolation": "hermite"}, {"time": 1, "value": 1}]},
    {"path": "Body", "type": "SpriteRenderer", "property": "color.a", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
    {"type": "Camera", "property": "orthographicSize", "keys": [{"time": 0, "value": 5}, {"time": 1, "value": 7}]},
    {"path": "Ghost", "type": "Transform", "property": "localScale.x", "keys": [{"time": 0, "value": 2}]}],
  "discrete_curves": [
    {"path": "Body", "type": "SpriteRenderer", "property": "sprite", "keys": [{"time": 0, "asset": "a"}, {"time": 0.5, "asset": "b"}]},
    {"path": "Body/Hat", "type": "Object", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]},
    {"path": "Body", "type": "SpriteRenderer", "property": "enabled", "keys": [{"time": 0, "value": false}]}]})";

// No default_state is given, so the only state is the one that plays.
constexpr const char* kProbeController = R"({"layers": [{"states": [{"name": "probe", "clip": "Anim/probe"}]}]})";

TEST(ClipSampling, CurvesDriveEveryKindOfPropertyAndSkipAMissingPath) {
  AnimatorFixture t;
  auto& camera = t.hero.add_component<Camera>();
  SceneObject& body = t.engine.create_object("Body", &t.hero.transform());
  SceneObject& hat = t.engine.create_object("Hat", &body.transform());
  auto& renderer = body.add_component<SpriteRenderer>();
  renderer.color = {0.5f, 0.5f, 0.5f, 1};
  auto texture = Texture::create(4, 4);
  const auto sprite_a = Sprite::create(texture, {0, 0, 2, 2});
  const auto sprite_b = Sprite::create(texture, {2, 2, 2, 2});
  // The clip's keys name sprites by these ids. Sprites, clip and controller are registered in that
  // order, each before the one that refers to it.
  t.resolver.assets["a"] = sprite_a;
  t.resolver.assets["b"] = sprite_b;
  t.add_clip("Anim/probe", kProbeClip);
  t.add_animator(kProbeController);

  struct Row {
    float time;
    Vector3 position;
    float alpha;
    float ortho;
    const Sprite* sprite;
    bool hat_active;
  };
  // At 0.25, x = 10 × 0.25, z = 3 × 0.0625 − 2 × 0.015625 = 0.15625, alpha = 1 − 0.25 and the
  // camera size is 5 + 2 × 0.25. The discrete curves still show their first key there and switch
  // at 0.5.
  const Row rows[] = {
      {0.25f, {2.5f, 1, 0.15625f}, 0.75f, 5.5f, sprite_a.get(), true},
      {0.75f, {7.5f, 3, 0.84375f}, 0.25f, 6.5f, sprite_b.get(), false},
      {1.5f, {10, 3, 1}, 0, 7, sprite_b.get(), false},  // held at the end
  };
  float now = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.time);
    // The time carries over from row to row, so the rows must be in ascending order. Multiples of
    // 0.25 are exact in float, so the loop runs 1, 2 and 3 steps.
    for (; now < row.time; now += 0.25f) t.engine.step(0.25);
    const Vector3 position = t.hero.transform().local_position();
    EXPECT_FLOAT_EQ(position.x, row.position.x);
    EXPECT_FLOAT_EQ(position.y, row.position.y);
    EXPECT_FLOAT_EQ(position.z, row.position.z);
    EXPECT_FLOAT_EQ(renderer.color.a, row.alpha);
    EXPECT_FLOAT_EQ(renderer.color.r, 0.5f);  // not keyed
    EXPECT_FLOAT_EQ(camera.orthographic_size, row.ortho);
    EXPECT_EQ(renderer.sprite.get(), row.sprite);
    EXPECT_EQ(hat.active_self(), row.hat_active);
    EXPECT_FALSE(renderer.enabled());
  }
  // Six steps with an unresolved path give one warning: it is not repeated each frame.
  EXPECT_EQ(t.log_capture.count(LogLevel::Warning), 1u);
  EXPECT_TRUE(t.log_capture.contains("Animator Hero: clip 'probe': path not found ('Ghost' Transform.localScale.x)"));
}

// Two curves have the wrong kind: flipY, a flag, has float keys, and the TextMesh colour as a
// whole has a boolean key. The other float curves run between their two keys, such as
// startColor.a, which is 0.2 × 0.75 = 0.15 at 0.25 s.
constexpr const char* kRendererClip = R"({"name": "probe", "length": 1,
  "curves": [
    {"type": "Camera", "property": "backgroundColor.g", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
    {"path": "Label", "type": "TextMesh", "property": "color.r", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
    {"path": "Line", "type": "LineRenderer", "property": "startColor.a", "keys": [{"time": 0, "value": 0.2}, {"time": 1, "value": 0}]},
    {"path": "Line", "type": "LineRenderer", "property": "endColor.b", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
    {"path": "Body", "type": "SpriteRenderer", "property": "flipY", "keys": [{"time": 0, "value": 1}]}],
  "discrete_curves": [
    {"path": "Body", "type": "SpriteRenderer", "property": "flipX", "keys": [{"time": 0, "value": false}, {"time": 0.5, "value": true}]},
    {"path": "Label", "type": "TextMesh", "property": "text", "keys": [{"time": 0, "text": " 10"}, {"time": 0.5, "text": "вкусно"}]},
    {"path": "Label", "type": "TextMesh", "property": "color", "keys": [{"time": 0, "value": true}]}]})";

TEST(ClipSampling, RendererColoursFlipsAndTextsFollowTheirCurvesAndAMismatchedCurveKindIsRefused) {
  AnimatorFixture t;
  auto& camera = t.hero.add_component<Camera>();
  camera.background_color = {0.5f, 0, 0.5f, 1};
  auto& body = t.engine.create_object("Body", &t.hero.transform()).add_component<SpriteRenderer>();
  auto& label = t.engine.create_object("Label", &t.hero.transform()).add_component<TextMesh>();
  auto& line = t.engine.create_object("Line", &t.hero.transform()).add_component<LineRenderer>();
  t.add_clip("Anim/probe", kRendererClip);
  t.add_animator(kProbeController);

  struct Row {
    float time;
    float green;
    float text_red;
    float start_alpha;
    float end_blue;
    bool flip_x;
    const char* text;
  };
  const Row rows[] = {
      {0.25f, 0.25f, 0.75f, 0.15f, 0.25f, false, " 10"},
      {0.75f, 0.75f, 0.25f, 0.05f, 0.75f, true, "вкусно"},
  };
  float now = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.time);
    for (; now < row.time; now += 0.25f) t.engine.step(0.25);
    EXPECT_FLOAT_EQ(camera.background_color.g, row.green);
    EXPECT_FLOAT_EQ(camera.background_color.b, 0.5f);  // not keyed
    EXPECT_FLOAT_EQ(label.color.r, row.text_red);
    EXPECT_FLOAT_EQ(line.start_color.a, row.start_alpha);
    EXPECT_FLOAT_EQ(line.end_color.b, row.end_blue);
    EXPECT_EQ(body.flip_x, row.flip_x);
    EXPECT_EQ(label.text, row.text);
    // The refused curve holds 1, so a true here would mean it had been applied.
    EXPECT_FALSE(body.flip_y);
  }
  EXPECT_EQ(t.log_capture.count(LogLevel::Warning), 2u);
  EXPECT_TRUE(t.log_capture.contains("property needs a discrete curve ('Body' SpriteRenderer.flipY)"));
  EXPECT_TRUE(t.log_capture.contains("property needs a float curve ('Label' TextMesh.color)"));
}

TEST(AnimationLoading, ControllersAndClipsLoadThroughTheResourcesAndBadFilesNameTheItem) {
  test_support::TempFolder folder;
  // The folders must exist first, as std::ofstream creates files but not directories. Each
  // temporary stream below closes at the end of its statement, so the text is written out before
  // the engine reads it.
  std::filesystem::create_directories(folder / "Resources/Anim");
  auto write = [&](const std::string& name, const char* text) { std::ofstream(folder / ("Resources/" + name)) << text; };
  write("Anim/idle.anim.json", kIdleClip);
  write("Anim/talk.anim.json", kTalkClip);
  write("Anim/joy.anim.json", kJoyClip);
  // Authored references are paths under the asset root.
  std::string controller_text = kController;
  // Inserting the 10 characters of "Resources/" after the quote moves the A of "Anim" to at + 11,
  // so the search goes on past the reference just changed.
  for (auto at = controller_text.find("\"Anim/"); at != std::string::npos; at = controller_text.find("\"Anim/", at + 12)) {
    controller_text.insert(at + 1, "Resources/");
  }
  write("Hero.controller.json", controller_text.c_str());
  write("BadState.controller.json", R"({"layers": [{"states": [{"clip": "x"}]}]})");
  write("BadTarget.controller.json",
        R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b"}]}]})");
  write("BadKeys.anim.json", R"({"length": 1, "curves": [{"type": "Transform", "property": "p", "keys": [{"time": 1, "value": 0}, {"time": 0.5, "value": 0}]}]})");

  LogCapture log;
  EngineConfig config;
  config.asset_root = folder.path();
  Engine engine(config);
  // The name has neither the "Resources/" folder nor the ".controller.json" ending; the lookup has
  // to supply both.
  const auto controller = engine.resources().load<AnimatorController>("Hero");
  ASSERT_TRUE(controller);
  ASSERT_EQ(controller->clips().size(), 3u);
  EXPECT_EQ(controller->clips()[0].name, "idle");

  struct Row {
    const char* path;
    const char* error;
  };
  const Row rows[] = {
      {"BadState", "Animator controller 'Resources/BadState': layers[0].states[0]: missing 'name'"},
      {"BadTarget", "Animator controller 'Resources/BadTarget': layers[0].transitions[0]: unknown state 'b'"},
      {"BadKeys", "Animation clip 'Resources/BadKeys': curves[0].keys[1]: time not ascending"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    // A failed load gives an empty result instead of throwing, and the reason goes to the log.
    EXPECT_FALSE(engine.resources().load(row.path));
    EXPECT_TRUE(log.contains(LogLevel::Error, row.error)) << (log.records().empty() ? "" : log.records().back().message);
  }
}

}  // namespace
}  // namespace engine::animator_testing

namespace engine::animator_testing {
namespace {

// Root motion on or off, a clip writes the same local pose.
TEST(ClipSampling, RootMotionFlagChangesNoPose) {
  // Slot 0 holds the pose with the flag off, slot 1 with it on. Three steps reach 0.75 s, where
  // the curves give (7.5, 3, 0.84375).
  Vector3 poses[2];
  for (const bool root_motion : {false, true}) {
    AnimatorFixture t;
    t.add_clip("Anim/probe", kProbeClip);
    t.add_animator(kProbeController).apply_root_motion = root_motion;
    t.steps(3);
    poses[root_motion ? 1 : 0] = t.hero.transform().local_position();
  }
  // Two untouched poses would also be equal, so this shows that the clip moved the object.
  EXPECT_GT(poses[0].x, 0.0f);
  EXPECT_EQ(poses[0].x, poses[1].x);
  EXPECT_EQ(poses[0].y, poses[1].y);
  EXPECT_EQ(poses[0].z, poses[1].z);
}

}  // namespace
}  // namespace engine::animator_testing
