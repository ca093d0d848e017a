/*
 * Checks three parts of the loadable types that need no scene transition: the byte-count text, the
 * URL check and the wrapper around an async operation that may be null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/errors.hpp"
#include "service/core/scenes/loadable.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

TEST(BytesToString, PicksTheLargestUnitNotAboveTheTotal) {
  struct Case {
    std::int64_t current, total;
    const char* text;
  };
  constexpr std::int64_t kKiB = 1024, kMiB = kKiB * 1024, kGiB = kMiB * 1024;
  // The total picks the unit and both numbers are divided by it: 524288 of 1 MiB gives "0.5/1 Mb".
  // One byte below 1 GiB still counts in Mb and rounds to 1024, and 2048 GiB stays in Gb, the
  // largest unit.
  const Case cases[] = {
      {500, 500, "500/500 b"},          {512, 1000, "512/1000 b"},       {524288, kMiB, "0.5/1 Mb"},
      {1023, 1023, "1023/1023 b"},      {1024, 1024, "1/1 Kb"},          {kGiB - 1, kGiB - 1, "1024/1024 Mb"},
      {kGiB, kGiB, "1/1 Gb"},           {kMiB, 2 * kMiB, "1/2 Mb"},      {kGiB, 2048 * kGiB, "1/2048 Gb"},
      {0, 0, "0/0 b"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadableObject::BytesToString(c.current, c.total), c.text) << c.total;
}

class UrlLoadable final : public LoadableObject {
 public:
  using LoadableObject::LoadableObject;
  float progress() const override { return 0; }

 protected:
  // No work is needed, as these objects are only asked about their URL and are not started.
  engine::RoutinePtr GetInstruction() override { return nullptr; }
};

TEST(LoadableObject, ValidUrlIsAnAbsoluteWellFormedHttpsAddress) {
  const std::pair<const char*, bool> cases[] = {
      {"https://cdn.example.com/bundles/a.bin", true}, {"https://example.com", true},
      {"http://example.com/a", false},                 {"bundles/a.bin", false},
      {"https://", false},                              {"https:/x", false},
      {"https://exa mple.com/", false},
  };
  for (const auto& [url, valid] : cases) EXPECT_EQ(std::make_shared<UrlLoadable>(url)->IsValidURL(), valid) << url;
}

TEST_F(ServiceTest, ANullAsyncOperationIsDoneAndCallsBackAtOnce) {
  auto wrapper = std::make_shared<LoadableAsyncOperation>(nullptr);
  EXPECT_TRUE(wrapper->isDone());
  EXPECT_EQ(wrapper->identifier(), "");
  bool called = false;
  wrapper->OnComplete([&](engine::AsyncOp* op) {
    called = true;
    EXPECT_EQ(op, nullptr);
  });
  // Checked without stepping a frame: the callback has to run before OnComplete returns.
  EXPECT_TRUE(called);
  // A null callback is refused even though the operation is already done.
  EXPECT_THROW(wrapper->OnComplete(nullptr), engine::ArgumentNullError);
}

}  // namespace
}  // namespace KWO::testing
