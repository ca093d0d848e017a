#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/random.hpp"
#include "hub_fixture.hpp"

namespace {

using Burrito::testing::HubTest;

// Random taps on every tappable object of the hub, at random moments, from
// each stored progress: nothing throws and the hub logs no error (the
// fixture's own set-up may log before it opens).
class HubUnderRandomTaps : public HubTest, public ::testing::WithParamInterface<int> {};

TEST_P(HubUnderRandomTaps, SurvivesAndLogsNoError) {
  if (GetParam() > 0) Store(GetParam());
  const std::size_t before = log_.records().size();
  Open();
  const std::vector<std::function<void()>> taps{
      [this] { Tap(stack); },        [this] { Tap(bottle); },     [this] { Tap(tin); },
      [this] { Tap(beans); },        [this] { Tap(corn); },       [this] { Tap(vegetables); },
      [this] { Tap(meat); },         [this] { meatBowl.on_pointer_down(); },
      [this] { folding.on_pointer_down(); },
      [this] { TouchSystem::TapManagerBase::OnObjectSimpleTap().Invoke(Burrito::testing::RefOf(filling)); },
  };
  engine::Random random;
  random.seed(static_cast<std::uint32_t>(GetParam()) + 1);
  // A side scene may replace the hub: the taps end with it.
  const engine::Ref<Cooking::CookingController> hubAlive = Burrito::testing::RefOf(hub);
  for (int frame = 0; frame < 400; ++frame) {
    if (hubAlive && random.range(0, 4) == 0) taps.at(static_cast<std::size_t>(random.range(0, static_cast<int>(taps.size()))))();
    Run(0.05);
  }
  const std::vector<engine::LogRecord> records = log_.records();
  for (std::size_t i = before; i < records.size(); ++i) {
    EXPECT_LT(records[i].level, engine::LogLevel::Error) << records[i].message;
  }
}

INSTANTIATE_TEST_SUITE_P(Stored, HubUnderRandomTaps, ::testing::Values(0, 1, 2, 3, 4, 5, 6));

}  // namespace
