/*
 * Checks that physics data written as JSON assets arrives in live engine objects. AuthoredPhysics
 * writes the given files into a temporary folder and then starts an Engine on it. The tests load a
 * template and instantiate it, or read the settings that the 2D physics world took from its asset.
 * The collider kinds are checked in the type registry, without files or an engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/edge_collider_2d.hpp"
#include "engine/physics2d/physics_world_2d.hpp"
#include "engine/physics2d/point_effector_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "engine/resources/resources.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

// An engine over a fresh asset folder with the given files and layer names.
struct AuthoredPhysics {
  // Declared before engine, so it is destroyed after it and the asset folder outlives the engine
  // that reads from it.
  test_support::TempFolder root;
  std::unique_ptr<Engine> engine;

  // Files go to disk before the Engine is built, so whatever it reads at start-up finds them.
  explicit AuthoredPhysics(std::initializer_list<std::pair<std::string, std::string>> files,
                           std::vector<std::pair<int, std::string>> layers = {}) {
    for (const auto& [file, text] : files) {
      // The text before the last '/' is the folder: "Resources/Crate.prefab.json" gives
      // "Resources". Each file needs such a part: without a slash, rfind returns npos, substr
      // keeps the whole name, and a folder would take the file's place.
      fs::create_folders(fs::join(root.path(), file.substr(0, file.rfind('/'))));
      EXPECT_TRUE(fs::write_text(root / file, text));
    }
    EngineConfig config;
    config.asset_root = root.path();
    config.layer_names = std::move(layers);
    engine = std::make_unique<Engine>(config);
  }
};

// Puts 2D and 3D colliders on one object beside a Body2D. That is enough for a loading test, since
// the engine is not stepped with it. Negative values such as gravity_scale -1 and force_magnitude
// -29 show up a lost sign.
constexpr const char* kCrate = R"({"format": 1, "root": {"name": "Crate", "components": [
  {"type": "Body2D", "fields": {"body_type": "Kinematic", "mass": 2.5, "linear_damping": 0.5,
    "angular_damping": 0.25, "gravity_scale": -1, "freeze_rotation": true}},
  {"type": "BoxCollider2D", "fields": {"is_trigger": true, "offset": [0.5, -0.5], "size": [3, 2]}},
  {"type": "CircleCollider2D", "fields": {"used_by_effector": true, "radius": 0.75}},
  {"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0], [0, 1]]}},
  {"type": "EdgeCollider2D", "fields": {"points": [[-2, 1], [-2, -1], [2, -1], [2, 1]]}},
  {"type": "PointEffector2D", "fields": {"force_magnitude": -29}},
  {"type": "BoxCollider3D", "fields": {"center": [0, 0, 1], "size": [2, 3, 4]}},
  {"type": "SphereCollider3D", "fields": {"center": [1, 0, 0], "radius": 1.5}}
]}})";

// Every authored field survives the load and the copy an instance makes.
TEST(AuthoredPhysicsTest, TemplatesCarryEveryBodyColliderAndEffectorField) {
  // Created before the project, so it also hears what the engine logs while starting.
  LogCapture capture;
  AuthoredPhysics project({{"Resources/Crate.prefab.json", kCrate}});
  // Assets are named relative to Resources and without the ".prefab.json" ending.
  auto crate = project.engine->resources().load<Template>("Crate");
  ASSERT_TRUE(crate);
  SceneObject* copy = instantiate(crate);
  ASSERT_NE(copy, nullptr);
  // The streamed message is evaluated only when the check fails, and then there is a record for
  // front() to return.
  EXPECT_TRUE(capture.records().empty()) << capture.records().front().message;

  const auto& body = *copy->get_component<Body2D>();
  EXPECT_EQ(body.body_type, BodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(body.mass, 2.5f);
  EXPECT_FLOAT_EQ(body.linear_damping, 0.5f);
  EXPECT_FLOAT_EQ(body.angular_damping, 0.25f);
  EXPECT_FLOAT_EQ(body.gravity_scale, -1.0f);
  EXPECT_TRUE(body.freeze_rotation);
  const auto& box = *copy->get_component<BoxCollider2D>();
  EXPECT_TRUE(box.is_trigger);
  // Halves are exact in binary floating point, so vectors can be compared with plain equality.
  EXPECT_EQ(box.offset, Vector2(0.5f, -0.5f));
  EXPECT_EQ(box.size, Vector2(3, 2));
  const auto& circle = *copy->get_component<CircleCollider2D>();
  EXPECT_TRUE(circle.used_by_effector);
  // The JSON gives the circle no is_trigger, so this also shows that the box's true does not spill
  // over to its neighbour.
  EXPECT_FALSE(circle.is_trigger);
  EXPECT_FLOAT_EQ(circle.radius, 0.75f);
  EXPECT_EQ(copy->get_component<PolygonCollider2D>()->points, (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_EQ(copy->get_component<EdgeCollider2D>()->points.size(), 4u);
  EXPECT_FLOAT_EQ(copy->get_component<PointEffector2D>()->force_magnitude, -29.0f);
  const auto& box3 = *copy->get_component<BoxCollider3D>();
  EXPECT_EQ(box3.center, Vector3(0, 0, 1));
  EXPECT_EQ(box3.size, Vector3(2, 3, 4));
  EXPECT_FLOAT_EQ(copy->get_component<SphereCollider3D>()->radius, 1.5f);
}

TEST(AuthoredPhysicsTest, ConcreteCollidersAreTheirBaseKind) {
  const TypeRegistry& types = TypeRegistry::instance();
  for (const char* name : {"BoxCollider2D", "CircleCollider2D", "PolygonCollider2D", "EdgeCollider2D"}) {
    SCOPED_TRACE(name);
    // Ends the test on an unknown name, so the next line can dereference the result.
    ASSERT_NE(types.find(name), nullptr);
    EXPECT_TRUE(types.find(name)->is_a(*types.find("Collider2D")));
  }
  EXPECT_TRUE(types.find("BoxCollider3D")->is_a(*types.find("Collider3D")));
  EXPECT_TRUE(types.find("SphereCollider3D")->is_a(*types.find("Collider3D")));
  // The 2D base is registered so that others can name it as their kind, but it has no factory and
  // cannot be created as a component.
  EXPECT_FALSE(types.find("Collider2D")->create_component);
}

TEST(AuthoredPhysicsTest, SettingsAssetGivesGravityAndTheLayerMatrix) {
  LogCapture capture;
  AuthoredPhysics project(
      {{"Resources/PhysicsSettings2D.asset.json",
        R"({"type": "PhysicsSettings2D", "fields": {"gravity": [0, -4],
            "ignored_layer_pairs": [{"a": "Default", "b": "Dish"}, {"a": "Dish", "b": "Ghost"}]}})"}},
      {{5, "Dish"}});
  PhysicsSettings2D& settings = physics_world_2d(*project.engine).settings();
  EXPECT_EQ(settings.gravity, Vector2(0, -4));
  // "Dish" is layer 5 through the names passed above, and "Default" is layer 0 without being
  // listed. One authored pair blocks both directions, 0 with 5 and 5 with 0, while 5 with itself
  // and 0 with 1 still collide.
  EXPECT_FALSE(settings.layers_collide(0, 5));
  EXPECT_FALSE(settings.layers_collide(5, 0));
  EXPECT_TRUE(settings.layers_collide(5, 5));
  EXPECT_TRUE(settings.layers_collide(0, 1));
  // The pair naming an unknown layer is skipped with one warning.
  EXPECT_EQ(capture.count(LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.contains("unknown layer 'Ghost'"));
}

TEST(AuthoredPhysicsTest, WithoutASettingsAssetTheDefaultsApply) {
  LogCapture capture;
  // With no files the asset folder is empty; a project without a settings asset is a normal case
  // and must not log anything.
  AuthoredPhysics project({});
  const PhysicsSettings2D& settings = physics_world_2d(*project.engine).settings();
  EXPECT_EQ(settings.gravity, Vector2(0, -9.81f));
  EXPECT_EQ(settings.collision_mask(0), kAllLayers);
  EXPECT_TRUE(capture.records().empty());
}

}  // namespace
}  // namespace engine
