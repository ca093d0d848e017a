/*
 * Tries the small helpers for vectors, transforms, collections, textures and skeletons, mostly at
 * their edges: null against empty, indexes just out of range, and times beyond an animation's
 * length. Value helpers return a new result and leave their argument alone, while the flips change
 * the transform passed to them. Random helpers are called many times and judged by the set of
 * results.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/shell/kit/custom_extensions.hpp"
#include "skeleton/skeleton_data.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace sk = engine::skeleton;

// Skins keep the order of the names, and the callers put "default" first. The single animation
// "run" lasts 2 s, which is the upper limit in the time checks.
std::shared_ptr<sk::SkeletonData> DataWithSkins(const std::vector<std::string>& names) {
  auto data = std::make_shared<sk::SkeletonData>();
  for (const auto& name : names) data->skins.push_back(std::make_unique<sk::Skin>(name));
  sk::Animation run;
  run.name = "run";
  run.duration = 2;
  data->animations.push_back(run);
  return data;
}

class CustomExtensionsTest : public ShellTest {};

TEST_F(CustomExtensionsTest, VectorFormsReturnNewValues) {
  const Vector3 v{1, 2, 3};
  EXPECT_EQ(CustomExtensions::AddFloat(v, 1), Vector3(2, 3, 4));
  EXPECT_EQ(CustomExtensions::AddFloat(Vector2(1, 2), 1), Vector2(2, 3));
  EXPECT_EQ(CustomExtensions::AddToZ(v, 1), Vector3(1, 2, 4));
  EXPECT_EQ(CustomExtensions::MultY(v, 2), Vector3(1, 4, 3));
  EXPECT_EQ(CustomExtensions::SetX(Vector2(1, 2), 5), Vector2(5, 2));
  EXPECT_EQ(CustomExtensions::SetAll(v, 7), Vector3(7, 7, 7));
  // None of the calls above may have changed the vector they were given.
  EXPECT_EQ(v, Vector3(1, 2, 3));
}

TEST_F(CustomExtensionsTest, FlipsFollowTheSignAndChildrenAreLookedUpSafely) {
  engine::Transform& t = engine_.create_object("Flip").transform();
  t.set_local_scale({-2, 3, 1});
  // The flag picks the sign and does not toggle it: true keeps -2 as it is, false turns it into 2,
  // and the magnitude survives both.
  CustomExtensions::FlipX(t, true);
  EXPECT_EQ(t.local_scale(), Vector3(-2, 3, 1));
  CustomExtensions::FlipX(t, false);
  EXPECT_EQ(t.local_scale(), Vector3(2, 3, 1));
  CustomExtensions::FlipY(t, true);
  EXPECT_EQ(t.local_scale(), Vector3(2, -3, 1));

  for (int i = 0; i < 3; ++i) engine_.create_object("Child" + std::to_string(i), &t);
  EXPECT_EQ(CustomExtensions::TryGetChild(t, 2)->object().name(), "Child2");
  // With three children the valid indexes are 0 to 2. Both 3 and -1 give null and do not raise an
  // error.
  EXPECT_EQ(CustomExtensions::TryGetChild(t, 3), nullptr);
  EXPECT_EQ(CustomExtensions::TryGetChild(t, -1), nullptr);
  auto& added = CustomExtensions::GetOrAddComponent<engine::Camera>(t.object());
  // The same address shows that the second call found the camera and did not add another.
  EXPECT_EQ(&CustomExtensions::GetOrAddComponent<engine::Camera>(t.object()), &added);
}

TEST_F(CustomExtensionsTest, CollectionHelpers) {
  const std::vector<int> a{1, 2};
  const std::vector<int> b{1, 2};
  const std::vector<int> empty;
  const std::vector<int>* none = nullptr;
  // Two null pointers count as equal, but null and an empty vector do not, although IsNullOrEmpty
  // treats those two alike.
  EXPECT_TRUE(CustomExtensions::ArraysEqual(none, none));
  EXPECT_FALSE(CustomExtensions::ArraysEqual(none, &empty));
  EXPECT_TRUE(CustomExtensions::ArraysEqual(&a, &b));
  EXPECT_FALSE(CustomExtensions::ArraysEqual(&a, &empty));
  EXPECT_TRUE(CustomExtensions::IsNullOrEmpty(none));
  EXPECT_TRUE(CustomExtensions::IsNullOrEmpty(&empty));
  EXPECT_FALSE(CustomExtensions::IsNullOrEmpty(&a));
  EXPECT_TRUE(CustomExtensions::IsLast(a, 1));
  EXPECT_FALSE(CustomExtensions::IsLast(a, 0));
  // Add returns a longer copy. The source keeps its two elements, so a caller who drops the result
  // has added nothing.
  EXPECT_EQ(CustomExtensions::Add(a, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(a.size(), 2U);
  CustomExtensions::Display(a, [](int value) { return "item " + std::to_string(value); });
  EXPECT_TRUE(log_.contains("item 1"));
  EXPECT_TRUE(log_.contains("item 2"));
}

TEST_F(CustomExtensionsTest, RandomSignsAndTextures) {
  std::set<int> signs;
  for (int i = 0; i < 50; ++i) {
    // Zero and negative input always give -1. Only a positive argument makes the sign random.
    EXPECT_EQ(CustomExtensions::SetRandomSign(0), -1);
    EXPECT_EQ(CustomExtensions::SetRandomSign(-3), -1);
    signs.insert(CustomExtensions::SetRandomSign(1));
  }
  // If the two signs are about equally likely, fifty draws leave almost no chance of missing one.
  EXPECT_EQ(signs, (std::set<int>{-1, 1}));
  const auto sprite = CustomExtensions::ToSprite(engine::Texture::create(40, 20));
  // The sprite covers the whole texture, and its pivot is the corner (0, 0), not the centre.
  EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 40, 20));
  EXPECT_EQ(sprite->pivot(), Vector2(0, 0));
}

TEST_F(CustomExtensionsTest, RandomSkinsSkipTheDefaultUnlessAskedAndTheOnlySkinIsKept) {
  const sk::Skeleton single(DataWithSkins({"default"}));
  // The default skin is normally left out of the draw, but here that would leave nothing to pick,
  // so it is returned anyway.
  EXPECT_EQ(CustomExtensions::GetRandomSkinName(single), "default");
  EXPECT_EQ(CustomExtensions::GetRandomSkinName(single, true), "default");
  const sk::Skeleton three(DataWithSkins({"default", "A", "B"}));
  std::set<std::string> without_default;
  std::set<std::string> with_default;
  // With even odds among three names, the chance that sixty draws miss a given one is (2/3)^60,
  // about 3 in 100 billion.
  for (int i = 0; i < 60; ++i) {
    without_default.insert(CustomExtensions::GetRandomSkinName(three));
    with_default.insert(CustomExtensions::GetRandomSkinName(three, true));
  }
  EXPECT_EQ(without_default, (std::set<std::string>{"A", "B"}));
  EXPECT_EQ(with_default, (std::set<std::string>{"default", "A", "B"}));
}

TEST_F(CustomExtensionsTest, AnimationsStartAtAClampedOrRandomTime) {
  sk::AnimationState state(DataWithSkins({"default"}));
  // Despite the helper's name the value is a time in seconds, limited to the length of "run": 10
  // becomes 2, -1 becomes 0, and 0.5 is kept.
  EXPECT_FLOAT_EQ(CustomExtensions::SetAnimationAtFrame(state, 0, "run", true, 10)->track_time(), 2);
  EXPECT_FLOAT_EQ(CustomExtensions::SetAnimationAtFrame(state, 0, "run", true, -1)->track_time(), 0);
  EXPECT_FLOAT_EQ(CustomExtensions::SetAnimationAtFrame(state, 0, "run", true, 0.5F)->track_time(), 0.5F);
  for (int i = 0; i < 10; ++i) {
    const float time = CustomExtensions::SetAnimationAtRandomFrame(state, 1, "run", false)->track_time();
    // Both ends are allowed, so a start at exactly 0 or 2 is no error.
    EXPECT_GE(time, 0);
    EXPECT_LE(time, 2);
  }
}

}  // namespace
}  // namespace KWO::testing
