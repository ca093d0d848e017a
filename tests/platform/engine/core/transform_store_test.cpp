#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::testing {
namespace {

std::uintptr_t address(const Transform& transform) { return reinterpret_cast<std::uintptr_t>(&transform); }

// Plain transforms lie side by side in creation order, whatever else their
// objects allocate; other transform types live apart from them.
TEST(TransformStoreTest, PlainTransformsLieSideBySideInCreationOrder) {
  Engine engine;
  Transform& first = engine.create_object("First").transform();
  engine.create_object_with_transform<ui::RectTransform>("Panel");
  Transform& second = engine.create_object("Second", &first).transform();
  Transform& third = engine.create_detached_object("Third").transform();
  EXPECT_EQ(address(second) - address(first), sizeof(Transform));
  EXPECT_EQ(address(third) - address(second), sizeof(Transform));
  EXPECT_EQ(address(first) % alignof(Transform), 0u);
}

// A destroyed object's slot goes to the next transform made once the frame
// has freed it; handles to the old one read dead.
TEST(TransformStoreTest, ADestroyedTransformsSlotGoesToTheNextOneMade) {
  Engine engine;
  engine.step();
  SceneObject& doomed = engine.create_object("Doomed");
  const std::uintptr_t slot = address(doomed.transform());
  const Ref<Transform> old = doomed.transform().ref_as<Transform>();
  engine.destroy(doomed);
  engine.step();
  EXPECT_FALSE(old);
  Transform& made = engine.create_object("Made").transform();
  EXPECT_EQ(address(made), slot);
  EXPECT_EQ(made.position(), Vector3{});
  EXPECT_EQ(made.child_count(), 0u);
  EXPECT_TRUE(made.object().ref());
}

}  // namespace
}  // namespace engine::testing
