/*
 * Covers named object pools from set-up to reuse. Activating a manager turns its configured list
 * into pools that are looked up by name, with their copies made in advance and inactive. A copy
 * counts as free while it is inactive, so the caller takes it by activating it and returns it by
 * deactivating it.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/transform.hpp"
#include "game/shell/kit/pool_manager.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

class PoolTest : public ShellTest {
 protected:
  // A manager made inactive, so it initialises when activated with its pools set.
  PoolManager& Manager(std::vector<Pool> pools) {
    engine::SceneObject& holder = Inactive("Pools");
    auto& manager = holder.add_component<PoolManager>();
    manager.pools = std::move(pools);
    holder.set_active(true);
    return manager;
  }
  // All pools copy the same template, so in these tests they differ only in name, size and whether
  // they may grow.
  Pool Named(const std::string& name, int amount, bool grow) {
    return Pool{.name = name, .pooledObject = template_.ref(), .poolAmount = amount, .willGrow = grow, .pooledObjects = {}};
  }
  static bool UnderContainer(const engine::SceneObject& copy) {
    const auto* parent = copy.transform().parent();
    return parent != nullptr && parent->object().name() == "PooledObjects";
  }

  engine::SceneObject& template_ = engine_.create_object("Coin");
};

TEST_F(PoolTest, InitialisationMakesInactiveCopiesUnderTheContainerAndClearsTheList) {
  PoolManager& manager = Manager({Named("coins", 2, true), Named("stars", 3, false)});
  EXPECT_EQ(PoolManager::instance().get(), &manager);
  // Initialisation uses the list up, so later changes to a pool must go through GetPoolByName.
  EXPECT_TRUE(manager.pools.empty());
  ASSERT_NE(PoolManager::objectsCointainer(), nullptr);
  EXPECT_EQ(PoolManager::objectsCointainer()->name(), "PooledObjects");
  Pool* stars = PoolManager::GetPoolByName("stars");
  ASSERT_NE(stars, nullptr);
  ASSERT_EQ(stars->pooledObjects.size(), 3U);
  for (const auto& copy : stars->pooledObjects) {
    EXPECT_FALSE(copy->active_self());
    EXPECT_TRUE(UnderContainer(*copy));
  }
  EXPECT_EQ(PoolManager::GetPoolByName("moons"), nullptr);
}

TEST_F(PoolTest, HandsOutTheFirstInactiveCopyAndGrowsOutsideTheContainer) {
  Manager({Named("coins", 2, true)});
  Pool& coins = *PoolManager::GetPoolByName("coins");
  engine::SceneObject* first = coins.GetPooledObject();
  // Asking twice without activating gives the same copy, so a caller has to activate it before
  // requesting another.
  EXPECT_EQ(coins.GetPooledObject(), first) << "handing out does not activate";
  first->set_active(true);
  engine::SceneObject* second = coins.GetPooledObject();
  ASSERT_NE(second, first);
  second->set_active(true);
  // Both prepared copies are active, so the pool makes a third. It is inactive like the others but
  // is not placed under the container.
  engine::SceneObject* grown = coins.GetPooledObject();
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(coins.pooledObjects.size(), 3U);
  EXPECT_FALSE(UnderContainer(*grown));
  EXPECT_FALSE(grown->active_self());
  first->set_active(false);
  EXPECT_EQ(coins.GetPooledObject(), first) << "a returned copy comes before later ones";
}

TEST_F(PoolTest, APoolThatMayNotGrowGivesNothingWhenAllAreInUse) {
  Manager({Named("stars", 1, false)});
  Pool& stars = *PoolManager::GetPoolByName("stars");
  // The only copy is now in use. Callers of a fixed pool must expect null from the next request.
  stars.GetPooledObject()->set_active(true);
  EXPECT_EQ(stars.GetPooledObject(), nullptr);
  EXPECT_EQ(stars.pooledObjects.size(), 1U);
}

TEST_F(PoolTest, ADuplicateNameStopsInitialisationWithAnError) {
  Manager({Named("coins", 1, true), Named("coins", 1, true), Named("stars", 1, true)});
  // The exception ends up in the log and does not reach the test. The first "coins" was registered
  // before it, while "stars" comes after the duplicate and is never set up.
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "Key: coins"));
  EXPECT_NE(PoolManager::GetPoolByName("coins"), nullptr);
  EXPECT_EQ(PoolManager::GetPoolByName("stars"), nullptr);
}

TEST_F(PoolTest, TheSceneManagerIsFoundWhenThereIsNoLiveInstance) {
  PoolManager& manager = Manager({Named("coins", 1, true)});
  // Forgets the instance but leaves the manager in the scene. The lookup then has to find it,
  // initialise it from the refilled list and store it as the instance again.
  engine_.module_state<PoolManager::State>().instance = {};
  manager.pools = {Named("gems", 1, true)};
  ASSERT_NE(PoolManager::GetPoolByName("gems"), nullptr);
  EXPECT_EQ(PoolManager::instance().get(), &manager);
}

}  // namespace
}  // namespace KWO::testing
