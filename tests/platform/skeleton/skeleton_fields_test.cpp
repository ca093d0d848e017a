/*
 * Loads a scene that holds a skeleton and a bone follower, checks the links between them, copies
 * the object and finally has the scene's roots go through a round trip. The scene names its
 * skeleton data by asset path and the follower's skeleton by component id, so the resolver must be
 * filled before loading.
 */
#include <gtest/gtest.h>

#include <map>
#include <typeindex>

#include "engine/core/engine.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/texture.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "support/authored_round_trip.hpp"

namespace engine::skeleton {
namespace {

// Returns an asset when the path is known and its dynamic type is exactly the one asked for; a
// request by base type gives null. The std::less<> comparator lets a string_view be looked up
// without building a string.
struct Resolver : AssetResolver {
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
  std::shared_ptr<Asset> resolve(std::string_view path, std::type_index type) override {
    const auto found = assets.find(path);
    return found != assets.end() && std::type_index(typeid(*found->second)) == type ? found->second : nullptr;
  }
};

constexpr const char* kSkeleton = R"({"name": "finger",
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 1}],
  "slots": [{"name": "body", "bone": "hand", "attachment": "body"}],
  "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "sprite": "px"}]},
            {"name": "A", "attachments": [{"slot": "body", "name": "body", "sprite": "px", "x": 2}]}],
  "animations": [{"name": "Tap", "duration": 1}]})";

constexpr const char* kScene = R"({"format": 1, "roots": [{"name": "Finger",
  "components": [{"type": "SkeletonAnimation", "id": "skeleton", "fields": {
    "skeleton_data": {"asset": "Resources/Skeletons/finger"}, "initial_skin": "A", "initial_animation": "Tap",
    "loop": true, "time_scale": 0.5, "sorting_layer": "interface", "sorting_order": 14,
    "mask_interaction": "VisibleInsideMask"}}],
  "children": [{"name": "Hand", "components": [{"type": "BoneFollower", "fields": {
    "skeleton": {"ref": "skeleton"}, "bone_name": "hand"}}]}]}]})";

// Skeletons and bone followers authored in a scene file carry every field;
// a copied follower follows the copied skeleton.
TEST(SkeletonFields, SceneFileCarriesSkeletonsAndFollowers) {
  Engine engine;
  // The scene names its layer, while the component stores an id. "interface" becomes id 1, checked
  // below.
  engine.module_state<RenderWorld>().sorting_layers().set_layers({"interface"});
  Resolver resolver;
  // The sprite goes in first because parsing the skeleton data resolves "px".
  resolver.assets["px"] = Sprite::create(Texture::create(10, 10, "px"), {0, 0, 10, 10});
  auto data = SkeletonData::parse(kSkeleton, resolver);
  data->set_path("Resources/Skeletons/finger");
  // The path doubles as the map key and has to equal the asset path written in the scene.
  resolver.assets[data->path()] = data;

  engine::testing::AuthoredRoundTrip round_trip(engine, resolver);
  ASSERT_NE(round_trip.load(kScene), nullptr);
  SceneObject* finger = engine.find("Finger");
  ASSERT_NE(finger, nullptr);
  const auto* skeleton = finger->get_component<SkeletonAnimation>();
  EXPECT_EQ(skeleton->skeleton_data, data);
  EXPECT_EQ(skeleton->sorting_layer_id, 1);
  const auto* follower = finger->transform().child(0).object().get_component<BoneFollower>();
  ASSERT_NE(follower, nullptr);
  EXPECT_EQ(follower->skeleton.get(), skeleton);
  EXPECT_EQ(follower->bone_name, "hand");

  SceneObject& copy = instantiate(*finger);
  const auto* copied_follower = copy.transform().child(0).object().get_component<BoneFollower>();
  // Compared by address: the copied follower must point at the copy's own skeleton, not at the
  // original it was copied from.
  EXPECT_EQ(copied_follower->skeleton.get(), copy.get_component<SkeletonAnimation>());

  round_trip.expect_roots_round_trip();
}

}  // namespace
}  // namespace engine::skeleton
