#include <gtest/gtest.h>

#include <set>
#include <string>

#include "classic_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/eggs/on_ketchup_tap.hpp"
#include "game/classic/eggs/stolegs.hpp"

namespace classic_testing {
namespace {

constexpr int kLong = 900;

class EggTableTest : public ClassicTest {
 protected:
  EggTableTest() {
    Load("Egg_Decor");
    taps_ = Find("OnKetchupTap").get_component<OnKetchupTap>();
  }
  engine::Vector3 Bottle() { return Find("кетчуп").transform().position(); }
  bool WaitReady() { return engine_.step_until([&] { return taps_->_isReady; }, kLong); }
  std::set<std::string> ShownDrops() {
    std::set<std::string> shown;
    for (auto* drop : Find("OnKetchupTap").get_components_in_children<engine::SpriteRenderer>(true)) {
      if (drop->enabled()) shown.insert(drop->object().name());
    }
    return shown;
  }
  float BannerY() { return Find("BannerPanel").get_component<engine::ui::RectTransform>()->anchored_position().y; }
  OnKetchupTap* taps_ = nullptr;
};

// Each accepted tap shows a new drop; the banner comes from the third tap on;
// after the fifth the bottle parks at its end spot and further taps add nothing.
TEST_F(EggTableTest, DropsBannerAndParking) {
  for (int tap = 1; tap <= 5; ++tap) {
    Tap(Bottle());
    EXPECT_EQ(taps_->_tapCount, tap);
    Tap(Bottle());
    EXPECT_EQ(taps_->_tapCount, tap) << "a tap while the bottle is busy is refused";
    Step(40);
    EXPECT_EQ(BannerY() < 199, tap >= 3) << tap;
    ASSERT_TRUE(WaitReady()) << tap;
    EXPECT_EQ(ShownDrops().size(), static_cast<std::size_t>(tap)) << "no drop is used twice";
  }
  EXPECT_TRUE(taps_->_listKetchupParts.empty());
  Step(60);
  const auto parked = Find("SpotStart").transform().position();
  EXPECT_NEAR((Bottle() - parked).magnitude(), 0, 1e-3);
  Tap(Bottle());
  Step(60);
  EXPECT_EQ(taps_->_tapCount, 5);
  EXPECT_EQ(ShownDrops().size(), 5U);
  EXPECT_EQ(Count(engine::LogLevel::Warning) + Count(engine::LogLevel::Error), 0)
      << "the authored tap counts fit the drops";
}

// Taps that miss the bottle do nothing.
TEST_F(EggTableTest, TapsBesideTheBottleAreIgnored) {
  Tap({-6, 3, 0});
  Tap(Find("яйцо 1").transform().position());
  EXPECT_EQ(taps_->_tapCount, 0);
  EXPECT_TRUE(taps_->_isReady);
}

// The next button hands the eggs ("яйцо 1") to the eating scene after the closing line and 1 s.
TEST_F(EggTableTest, NextHandsTheEggsOver) {
  EatingController::Statics().egs = false;
  Find("stolegs").get_component<stolegs>()->NextScene();
  ASSERT_TRUE(engine_.step_until([&] { return Switching(); }, kLong));
  EXPECT_TRUE(EatingController::Statics().egs);
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Eating" && !Switching(); }, kLong));
  EXPECT_FALSE(log_.contains(engine::LogLevel::Warning, EatingController::kNoDishWarning))
      << "the eggs survive the load";
}

// Without a bottle the tap handler removes itself; more taps than drops are
// lowered to the drops with a warning.
TEST_F(ClassicTest, KetchupTapsCheckTheirSetUp) {
  auto& lone = engine_.create_object("lone");
  lone.set_active(false);
  lone.add_component<OnKetchupTap>();
  lone.set_active(true);
  Step();
  EXPECT_EQ(lone.get_component<OnKetchupTap>(), nullptr);

  auto& bottle = engine_.create_object("bottle");
  auto& handler = bottle.add_component<KetchupBottleHandler>();
  auto& holder = engine_.create_object("holder");
  holder.set_active(false);
  for (const char* name : {"a", "b"}) {
    auto& drop = engine_.create_object(name);
    drop.transform().set_parent(&holder.transform());
    drop.add_component<engine::SpriteRenderer>().set_enabled(false);
  }
  auto& taps = holder.add_component<OnKetchupTap>();
  taps.ketchupBottleHandler = handler.ref_as<KetchupBottleHandler>();
  taps.MaxTapCount = 5;
  holder.set_active(true);
  Step();
  EXPECT_EQ(taps.MaxTapCount, 2);
  EXPECT_EQ(Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace classic_testing
