/*
 * Checks that a contribution table keeps its items in the order they were added and holds a
 * separate list for each item type.
 */
#include "engine/core/contribution_table.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct TestContribution {
  std::string name;
};

TEST(ContributionTable, KeepsRegistrationOrderPerKind) {
  auto& table = ContributionTable<TestContribution>::instance();
  // The instance is shared, so positions are counted from its current size.
  const std::size_t before = table.items().size();
  table.add({"first"});
  table.add({"second"});
  ASSERT_EQ(table.items().size(), before + 2);
  EXPECT_EQ(table.items()[before].name, "first");
  EXPECT_EQ(table.items()[before + 1].name, "second");
  EXPECT_TRUE(ContributionTable<int>::instance().items().empty());
}

}  // namespace
}  // namespace engine
