/*
 * Checks the routine that holds back loading until the network may be used. The tests drive it by
 * hand: they set the reachability and the Wi-Fi-only switch, then alternate one move_next with one
 * frame and look at whether the wait goes on and which panel shows. The dialogs are reached
 * through the shared WarningPanel agent, and pressing their buttons changes the switch that the
 * next step of the routine reads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/reachability.hpp"
#include "scene_test_support.hpp"
#include "service/core/network/network_reachability_handler.hpp"
#include "service/core/scenes/warning_panel.hpp"

namespace KWO::testing {
namespace {

using engine::InternetReachability;

class WaitAllowInternetTest : public LoaderFixture {
 protected:
  void Reach(InternetReachability reachability) { engine_.facts().set_internet_reachability(reachability); }
  // One step of the routine and then one frame; whether it goes on.
  bool Step(WaitAllowInternet& wait) {
    // The routine moves first and the frame follows, so whatever the step opened or closed has had
    // one frame before the test looks.
    const bool goes_on = wait.move_next();
    Frames(1, 0.1);
    return goes_on;
  }
  // A closed panel can still be the agent until it is destroyed, so a disposed one is reported as
  // no text.
  std::string ShownText() {
    const auto panel = WarningPanel::agent();
    return panel && !panel->IsDisposed() ? panel->warning_text->text() : std::string();
  }
  static void Press(const engine::Ref<engine::ui::Button>& button) { button->on_click().invoke(); }
};

TEST_F(WaitAllowInternetTest, EndFrameAndDialogsFollowTheReachabilityTheSwitchAndThePredicates) {
  struct Case {
    const char* what;
    InternetReachability reachability;
    bool wifi_only;
    // A still_wait that returns false ends the wait at the first step even when offline, whereas a
    // display that returns false suppresses the dialog and the wait goes on. A null function sets
    // no condition.
    std::function<bool()> still_wait;
    std::function<bool()> display;
    int steps_until_end;  // 0: still waiting after 5 steps
    bool dialog;
  };
  const std::vector<Case> cases = {
      {"wi-fi", InternetReachability::ViaLocalAreaNetwork, true, nullptr, nullptr, 1, false},
      {"mobile data, any network", InternetReachability::ViaCarrierDataNetwork, false, nullptr, nullptr, 1, false},
      {"mobile data, wi-fi only", InternetReachability::ViaCarrierDataNetwork, true, nullptr, nullptr, 0, true},
      {"offline", InternetReachability::NotReachable, false, nullptr, nullptr, 0, true},
      {"offline, no longer wanted", InternetReachability::NotReachable, false, [] { return false; }, nullptr, 1, false},
      {"offline, dialog not allowed", InternetReachability::NotReachable, false, nullptr, [] { return false; }, 0,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reach(c.reachability);
    NetworkReachabilityHandler::isUseWiFiOnly(c.wifi_only);
    const auto wait = NetworkReachabilityHandler::WaitAllowLoading(c.still_wait, c.display);
    int ended_at = 0;
    bool dialog_seen = false;
    for (int step = 1; step <= 5 && ended_at == 0; ++step) {
      if (!Step(*wait)) ended_at = step;
      dialog_seen = dialog_seen || WarningPanel::IsShown();
    }
    EXPECT_EQ(ended_at, c.steps_until_end);
    EXPECT_EQ(dialog_seen, c.dialog);
    EXPECT_EQ(wait->dialogVisible, c.dialog);
    // Closes the panel this case left open, or the next case would count it as its own dialog.
    WarningPanel::Hide();
  }
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

TEST_F(WaitAllowInternetTest, AcceptingTheWiFiDialogKeepsItClosedUntilTheReachabilityChanges) {
  Reach(InternetReachability::ViaCarrierDataNetwork);
  NetworkReachabilityHandler::isUseWiFiOnly(true);
  WaitAllowInternet wait;
  EXPECT_TRUE(Step(wait));  // the first reachability is stored
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_TRUE(Step(wait));
  ASSERT_TRUE(WarningPanel::IsShown());
  const auto panel = WarningPanel::agent();
  EXPECT_EQ(ShownText(), "Recommended to use WiFi only");
  EXPECT_EQ(panel->toggle_text->text(), "Using WiFi only");
  EXPECT_TRUE(panel->toggle->is_on());

  Press(panel->accept_button);
  EXPECT_TRUE(NetworkReachabilityHandler::isUseWiFiOnly());
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Step(wait));
  // dialogVisible stays true after the panel has closed. It records that this reachability has had
  // its dialog, which is why ten further steps do not open it again.
  EXPECT_TRUE(wait.dialogVisible);
  EXPECT_FALSE(WarningPanel::IsShown());

  Reach(InternetReachability::NotReachable);
  // The step that notices the change just clears the flag; the panel for the new state opens one
  // step later.
  EXPECT_TRUE(Step(wait));
  EXPECT_FALSE(wait.dialogVisible);
  EXPECT_TRUE(Step(wait));
  EXPECT_EQ(ShownText(), "Waiting for network connection");
  EXPECT_TRUE(WarningPanel::agent()->endless_process_enabled);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

TEST_F(WaitAllowInternetTest, GoingOfflineUnderTheWiFiDialogShowsTheWaitingPanelTheNextFrame) {
  engine_.facts().set_system_language(static_cast<int>(Languages::Language::Russian));
  Reach(InternetReachability::ViaCarrierDataNetwork);
  NetworkReachabilityHandler::isUseWiFiOnly(true);
  WaitAllowInternet wait;
  Step(wait);
  Step(wait);
  // Kept in a handle because the agent moves on to the waiting panel, while the test must still
  // ask whether this one was closed.
  const auto wifi_panel = WarningPanel::agent();
  EXPECT_EQ(ShownText(), "Рекомендуется использовать только сеть WiFi");
  Reach(InternetReachability::NotReachable);
  EXPECT_TRUE(Step(wait));
  EXPECT_TRUE(wifi_panel->IsDisposed());
  EXPECT_TRUE(Step(wait));
  EXPECT_EQ(ShownText(), "Ожидание сетевого подключения");
  Reach(InternetReachability::ViaLocalAreaNetwork);
  EXPECT_FALSE(Step(wait));
  EXPECT_FALSE(WarningPanel::IsShown());
}

// Cancel turns the Wi-Fi-only switch off, so the next step ends the wait although the reachability
// is still mobile data.
TEST_F(WaitAllowInternetTest, CancellingTheWiFiDialogAllowsMobileData) {
  Reach(InternetReachability::ViaCarrierDataNetwork);
  NetworkReachabilityHandler::isUseWiFiOnly(true);
  WaitAllowInternet wait;
  Step(wait);
  Step(wait);
  Press(WarningPanel::agent()->cancel_button);
  EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
  EXPECT_FALSE(Step(wait));
}

}  // namespace
}  // namespace KWO::testing
