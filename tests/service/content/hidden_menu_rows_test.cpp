/*
 * Checks the table of hidden menu contributions, the order in which they are sorted, the toggles
 * some of them add, and the guard around attaching one. The table and sorting tests turn rows into
 * text and compare whole lists, so they need no engine. The toggle tests attach a contribution to
 * a fresh row and then flip the toggle it created.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "audio_fixture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/hidden_menu/hidden_menu_contribution.hpp"
#include "service/core/logging/kwo_debug.hpp"

namespace KWO::testing {
namespace {

using ::testing::ElementsAre;
using Utility::HiddenMenuContribution;
using Utility::HiddenMenuExtension;

// Gives each row as kind, priority and target, such as "OnClosed 100 T.b", so a failed comparison
// can be read directly.
std::vector<std::string> Names(std::span<const HiddenMenuContribution> rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) {
    names.push_back(engine::enum_name(row.type) + " " + std::to_string(row.priority) + " " + row.declaring_type + "." +
                    row.method);
  }
  return names;
}

TEST(HiddenMenuRowsTest, TheServiceLayerRegistersItsRowsInTheTable) {
  // ElementsAre demands the same items in the same order and nothing more, so adding, renaming or
  // reprioritising a registration means changing this list too. Rows are grouped by kind, with
  // higher priorities first within a kind.
  EXPECT_THAT(Names(Utility::HiddenMenuContributions::instance().items()),
              ElementsAre("BuildInfo 100 KWO.ADS.HiddenMenuAdsExtension.AddAdsInfo",
                          "BuildInfo 0 KWO.NativeNotifications.AddActiveNotificationInfoToHiddenMenu",
                          "BuildInfo 0 RateMePlugin.RataMeBaseOffer.AddRateMeInfoToHiddenMenu",
                          "Utility 100 KWO.KWODebugExtensions.AddDebugToggleToHiddenMenu",
                          "Utility 0 KWO.ADS.HiddenMenuAdsExtension.AddDebugModeToggle",
                          "Utility 0 KWO.Audio.AudioControllerBase.AddMuteMusicToHiddenMenu",
                          "Utility 0 KWO.AssetBundles.BundlesManager.AddReloadBundlesToHiddenMenu",
                          "Utility 0 KWO.NativeNotifications.AddTestButtonToHiddenMenu",
                          "GUIBlock -100 KWO.ADS.HiddenMenuAdsExtension.OnCreateMenu",
                          "OnClosed 0 KWO.ADS.HiddenMenuAdsExtension.OnClosedMenu"));
}

TEST(HiddenMenuRowsTest, HigherPrioritiesComeFirstAndEqualOnesKeepTheirOrder) {
  const auto row = [](int priority, const char* name) {
    return HiddenMenuContribution::OnClosed(priority, "T", name, [] {});
  };
  // Two pairs share a priority: b and e have 100, a and c have 0. Each pair must come out in its
  // input order, which an unstable sort would not guarantee.
  const std::vector<HiddenMenuContribution> rows{row(0, "a"), row(100, "b"), row(0, "c"), row(-100, "d"),
                                                 row(100, "e")};
  EXPECT_THAT(Names(Utility::SortedByPriority(rows)),
              ElementsAre("OnClosed 100 T.b", "OnClosed 100 T.e", "OnClosed 0 T.a", "OnClosed 0 T.c",
                          "OnClosed -100 T.d"));
}

class HiddenMenuToggleTest : public AudioServiceTest {
 protected:
  engine::ui::RectTransform& Row() {
    return *engine::ui::rect_of(engine_.create_object_with_transform<engine::ui::RectTransform>("Row").transform());
  }
  // The toggle the contribution added to a fresh row.
  engine::ui::Toggle& Added(void (*contribution)(engine::ui::RectTransform&)) {
    engine::ui::RectTransform& row = Row();
    contribution(row);
    // The result is dereferenced unchecked, so this helper suits only contributions that do add a
    // toggle.
    return *row.object().get_component_in_children<engine::ui::Toggle>();
  }
};

TEST_F(HiddenMenuToggleTest, TheDebugToggleSwitchesEveryChannel) {
  engine::ui::Toggle& off = Added(&KWODebugExtensions::AddDebugToggleToHiddenMenu);
  EXPECT_FALSE(off.is_on());
  off.set_is_on(true);
  for (const KWODebug channel : {KWODebug::Game, KWODebug::ADS, KWODebug::Localization}) {
    EXPECT_EQ(KWODebugExtensions::DebugMode(channel), 1);
  }
  // A second toggle, built after the switch, starts in the on position: the initial value is read
  // from the current channel state. The first toggle stays usable beside it.
  EXPECT_TRUE(Added(&KWODebugExtensions::AddDebugToggleToHiddenMenu).is_on());
  off.set_is_on(false);
  EXPECT_EQ(KWODebugExtensions::DebugMode(KWODebug::Game), 0);
  EXPECT_EQ(KWODebugExtensions::DebugMode(KWODebug::SceneLoader), 0);
}

// The toggle shows whether music plays, so its value is the opposite of the group's mute flag. A
// toggle built while the group is muted starts off.
TEST_F(HiddenMenuToggleTest, TheMusicToggleMutesTheMusicGroupForTheRun) {
  auto& music = Audio::AudioControllerBase::GetGroup(2);
  engine::ui::Toggle& toggle = Added(&Audio::AudioControllerBase::AddMuteMusicToHiddenMenu);
  EXPECT_TRUE(toggle.is_on());
  toggle.set_is_on(false);
  EXPECT_TRUE(music.IsMuted());
  EXPECT_FALSE(Added(&Audio::AudioControllerBase::AddMuteMusicToHiddenMenu).is_on());
  toggle.set_is_on(true);
  EXPECT_FALSE(music.IsMuted());
}

TEST_F(HiddenMenuToggleTest, AFailingRowIsLoggedWithItsKindAndTargetAndGivesFalse) {
  const auto row = HiddenMenuContribution::Utility(0, "KWO.Probe", "Throw", [](engine::ui::RectTransform&) {
    throw std::runtime_error("no group");
  });
  engine::ui::RectTransform& area = Row();
  // The row passed first supplies the kind and target for the log, and the callable does the work.
  // The exception is caught inside and turned into false, so one broken row cannot stop its
  // caller.
  EXPECT_FALSE(Utility::AttachGuarded(row, [&] { row.attach(area); }));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception,
                            "Hidden menu attach Utility extension failed. Target: KWO.Probe.Throw"));
  EXPECT_TRUE(log_.contains("no group"));
  // The same row with a harmless callable gives true, so the result depends on the call and not on
  // the row.
  EXPECT_TRUE(Utility::AttachGuarded(row, [] {}));
}

}  // namespace
}  // namespace KWO::testing
