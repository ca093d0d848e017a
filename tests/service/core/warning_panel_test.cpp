/*
 * Checks the warning panel's whole life: showing it through the static forms, chaining setters on
 * the returned reference, pressing its buttons, and its delayed destruction after closing. Closing
 * happens in two stages: the panel is disposed at once, then its object goes about half a second
 * later. The tests therefore step frames between the two and use a Ref handle, which turns false
 * on destruction, where a plain reference would dangle. The last fixture runs without the panel
 * template to cover the empty panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/url_opener.hpp"
#include "scene_test_support.hpp"
#include "service/core/scenes/endless_rotation.hpp"
#include "service/core/scenes/warning_panel.hpp"
#include "service/core/settings/language.hpp"
#include "service/core/ui/pointer_click_handler.hpp"

namespace KWO::testing {
namespace {

using Language = Languages::Language;

class WarningPanelTest : public LoaderFixture {
 protected:
  static bool Active(const engine::Component& part) { return part.object().active_self(); }
  static void Press(const engine::Ref<engine::ui::Button>& button) { button->on_click().invoke(); }
  // Counts the rotation components on the indicator, so a second one added by a repeated call
  // would show up as 2.
  static int Rotations(const WarningPanel& panel) {
    return static_cast<int>(panel.process_indicator->object().get_components<EndlessRotation>().size());
  }
  void Speak(Language language) { engine_.facts().set_system_language(static_cast<int>(language)); }
  // The facts take ownership of the opener; the returned reference is valid as long as they keep
  // it. Replacing the opener also lets the test read the addresses that were requested.
  engine::RecordingUrlOpener& RecordUrls() {
    auto opener = std::make_unique<engine::RecordingUrlOpener>();
    engine::RecordingUrlOpener& recorder = *opener;
    engine_.facts().set_url_opener(std::move(opener));
    return recorder;
  }
};

// While a panel is open the try-later form hands back that same panel and leaves its text alone.
// Once it is closed a new one is made, with the text in the language set at that moment.
TEST_F(WarningPanelTest, TryLaterWhileAPanelShowsReturnsThatPanelWithItsOwnTexts) {
  WarningPanel& first = WarningPanel::Show("Wi-Fi only?", false, false);
  WarningPanel& again = WarningPanel::ShowWarningTryLater(false, false);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(first.warning_text->text(), "Wi-Fi only?");
  first.HideMessage();
  Speak(Language::Russian);
  WarningPanel& later = WarningPanel::ShowWarningTryLater(false, false);
  EXPECT_NE(&later, &first);
  EXPECT_EQ(later.warning_text->text(), "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.");
}

TEST_F(WarningPanelTest, AClosedPanelIsDisposedAndGoesHalfASecondLaterOnUnscaledTime) {
  WarningPanel& panel = WarningPanel::Show(false, true);
  const engine::Ref<WarningPanel> handle = WarningPanel::agent();
  engine_.time().set_time_scale(0);
  panel.HideMessage();
  panel.HideMessage();  // disposed: nothing more
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_TRUE(panel.IsDisposed());
  SceneLoaderBase::SwitchToScene("Map", 0);  // a scene switch does not keep it
  // Four frames make 0.4 s, short of the half second, so the object still exists; two more make
  // 0.6 s and it is gone. With the time scale at 0, scaled time would never get there.
  Frames(4, 0.1);
  EXPECT_TRUE(handle);
  Frames(2, 0.1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
}

TEST_F(WarningPanelTest, ATimedCloseCountsUnscaledSecondsWhilePaused) {
  const engine::Ref<WarningPanel> panel = WarningPanel::ShowPleaseWait(false, false).HideMessage(20).ref_as<WarningPanel>();
  engine_.time().set_time_scale(0);
  // 195 frames are 19.5 s of the 20 requested, so the panel is still open. Ten more pass 20 s and
  // close it, and the last ten give the closed object time to be destroyed.
  Frames(195, 0.1);
  EXPECT_TRUE(WarningPanel::IsShown());
  Frames(10, 0.1);
  EXPECT_FALSE(WarningPanel::IsShown());
  Frames(10, 0.1);
  EXPECT_FALSE(panel);
}

// The agent is the newest panel, and an older one is hidden rather than destroyed. When the newer
// one is gone the first becomes active and the agent again, with its own text intact.
TEST_F(WarningPanelTest, ASecondPanelTakesTheSharedSlotAndTheFirstTakesItBackWhenShownAgain) {
  WarningPanel& first = WarningPanel::Show("first", false, true);
  WarningPanel& second = WarningPanel::Show("second", false, true);
  EXPECT_EQ(WarningPanel::agent().get(), &second);
  EXPECT_FALSE(first.is_destroyed());
  EXPECT_FALSE(Active(first));  // covered by the newer ordered view
  EXPECT_TRUE(Active(second));
  second.HideMessage();
  Frames(6, 0.1);  // the second one is destroyed and leaves the ordered views
  EXPECT_TRUE(Active(first));
  EXPECT_EQ(WarningPanel::agent().get(), &first);
  EXPECT_EQ(first.warning_text->text(), "first");
}

TEST_F(WarningPanelTest, ClosingListenersAreNeverDoubled) {
  WarningPanel& panel = WarningPanel::Show(false, false);
  int cancelled = 0;
  panel.OnCancel(WithToken<void()>(this, [&cancelled] { ++cancelled; }), true).OnCancel(nullptr, true);
  // Two listeners are the test's callback and a single closing one, although both calls asked for
  // closing. Passing null adds no callback.
  EXPECT_EQ(panel.cancel_button->on_click().listener_count(), 2u);
  EXPECT_TRUE(Active(*panel.cancel_button));
  Press(panel.cancel_button);
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(panel.IsDisposed());

  WarningPanel& faded = WarningPanel::Show(false, false);
  faded.OnFadeClick(nullptr, true).OnFadeClick(nullptr, true);
  EXPECT_EQ(faded.click_on_fade.Count(), 1);
  engine::ui::PointerEventData data;
  faded.on_pointer_click(data);
  EXPECT_TRUE(faded.IsDisposed());
}

TEST_F(WarningPanelTest, TheToggleShowsWithItsLabelAndOnlyTheLastListener) {
  WarningPanel& panel = WarningPanel::Show(false, false);
  std::vector<bool> heard;
  // The second call replaces both label and listener. The first listener would record false, so a
  // list holding just true shows that it was dropped and that setting the initial value notified
  // nobody.
  panel.SetToggle("Wi-Fi", [&heard](bool) { heard.push_back(false); }, true)
      .SetToggle("Wi-Fi only", [&heard](bool on) { heard.push_back(on); }, false);
  EXPECT_TRUE(Active(*panel.toggle));
  EXPECT_EQ(panel.toggle_text->text(), "Wi-Fi only");
  bool value = true;
  ASSERT_TRUE(panel.TryGetToggleValue(value));
  EXPECT_FALSE(value);
  panel.toggle->set_is_on(true);
  EXPECT_EQ(heard, (std::vector<bool>{true}));  // the first listener was gone before the value changed
  // An empty label hides the toggle altogether.
  panel.SetToggle("", nullptr, false);
  EXPECT_FALSE(Active(*panel.toggle));
}

// The fill goes from 0 to 1 in one second and back in the next: 0.5 s gives 0.5, 1 s gives 1, and
// 1.5 s gives 0.5 again. Half a second passes before the panel opens, so a fill of 0 shows that
// the count starts with the indicator. The negative x scale changes sign near each end.
TEST_F(WarningPanelTest, TheEndlessIndicatorFillsBackAndForthAndMirrorsNearTheEnds) {
  Frames(2, 0.25);
  WarningPanel& panel = WarningPanel::Show(false, false).SetEndlessProgress(true).SetEndlessProgress(true);
  EXPECT_EQ(Rotations(panel), 1);
  EXPECT_TRUE(Active(*panel.process_indicator));
  const auto fill = [&] { return panel.process_indicator->fill_amount(); };
  const auto mirrored = [&] { return panel.process_indicator->transform().local_scale().x < 0; };
  EXPECT_FLOAT_EQ(fill(), 0.F);
  EXPECT_TRUE(mirrored());  // flipped at the start
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(fill(), 0.5F);
  EXPECT_TRUE(mirrored());
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(fill(), 1.F);
  EXPECT_FALSE(mirrored());  // flipped back at the far end
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(fill(), 0.5F);
  // A fixed value ends the endless mode: after two more frames the fill has not moved and the
  // rotation is gone.
  panel.SetProgress(0.3F);
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(fill(), 0.3F);
  EXPECT_EQ(Rotations(panel), 0);
}

TEST_F(WarningPanelTest, PleaseWaitSpeaksTheCurrentLanguage) {
  const std::pair<Language, std::string> table[] = {
      {Language::Arabic, "ارجوك انتظر"},         {Language::Chinese, "请耐心等待"},
      {Language::French, "S'il vous plaît, attendez"}, {Language::German, "Warten Sie mal"},
      {Language::Italian, "Attendere prego"},         {Language::Polish, "Proszę czekać"},
      {Language::Portuguese, "Por favor aguarde"},   {Language::Russian, "Пожалуйста, подождите"},
      {Language::Spanish, "Por favor espera"},       {Language::Japanese, "Please wait"},
  };
  // Japanese stands for a language without a translation of its own and falls back to English.
  for (const auto& [language, text] : table) {
    Speak(language);
    WarningPanel& panel = WarningPanel::ShowPleaseWait(false, false);
    EXPECT_EQ(panel.warning_text->text(), text) << engine::enum_name(language);
    // Closed each round so that the next language does not meet a panel that is still open.
    panel.HideMessage();
  }
}

// The first half relies on the fixture's platform being Android. There accept opens the store and
// leaves the panel up; on Linux it closes the panel and opens nothing, so the count stays at 1.
TEST_F(WarningPanelTest, TheUpdatePanelOpensTheStoreOnAndroidAndClosesElsewhere) {
  engine::RecordingUrlOpener& urls = RecordUrls();
  engine_.facts().set_identifier("com.kwo.cooking");
  Speak(Language::Russian);
  WarningPanel& android = WarningPanel::ShowUpdateApplication();
  EXPECT_EQ(android.tigle_text->text(), "Вышло важное обновление!");
  EXPECT_EQ(android.warning_text->text(), "Пожалуйста, обновите игру!");
  EXPECT_EQ(&android.object().transform(), ServiceContainer::canvas().children().back());  // above the fade
  Press(android.accept_button);
  ASSERT_EQ(urls.opened().size(), 1u);
  // Searching backwards from position 0 can match just at the start, which makes this a prefix
  // check; the referrer's value is left open.
  EXPECT_EQ(urls.opened()[0].rfind("market://details?id=com.kwo.cooking&referrer=", 0), 0u);
  EXPECT_FALSE(android.IsDisposed());

  engine_.facts().set_platform(engine::Platform::LinuxPlayer);
  Speak(Language::English);
  WarningPanel& linux_panel = WarningPanel::ShowUpdateApplication();
  EXPECT_EQ(linux_panel.tigle_text->text(), "Update is available!");
  EXPECT_EQ(linux_panel.warning_text->text(), "Please update!");
  Press(linux_panel.accept_button);
  EXPECT_TRUE(linux_panel.IsDisposed());
  EXPECT_EQ(urls.opened().size(), 1u);
}

TEST_F(WarningPanelTest, TheNoConnectionPictureBlinksAndPressesAcceptWhenClicked) {
  WarningPanel& panel = WarningPanel::ShowNoConnection(false, false);
  int accepted = 0;
  // Accept is registered without closing, so the click on the picture can be counted by itself.
  panel.OnAccept(WithToken<void()>(this, [&accepted] { ++accepted; }), false);
  ASSERT_TRUE(Active(*panel.image));
  Frames(5, 0.1);
  // Alpha falls by 0.75 in a second, so after five frames of 0.1 s it is 1 - 0.375 = 0.625.
  EXPECT_NEAR(panel.image->color().a, 1.F - 0.75F * 0.5F, 0.01F);  // a quarter-alpha sweep per second
  engine::ui::PointerEventData data;
  panel.image->get_component<PointerClickHandler>()->on_pointer_click(data);
  EXPECT_EQ(accepted, 1);
}

TEST_F(WarningPanelTest, ProgressWithoutAnIndicatorIsLoggedNotThrown) {
  WarningPanel& panel = WarningPanel::Show(false, false);
  // Removes the indicator behind the panel's back. The chained calls still return the panel, and
  // the failure goes to the log as an exception entry.
  engine_.destroy_immediate(panel.process_indicator->object());
  panel.SetProgress(0.5F).SetEndlessProgress(true).HideProgressIndicator();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "Warning Panel progress"));
}

TEST_F(WarningPanelTest, AnEndlessRotationTurnsByItsSpeedEveryFrame) {
  auto& rotation = engine_.create_object("Wheel").add_component<EndlessRotation>();
  Frames(3, 0.1);
  // The default speed is one degree about z per frame, so three frames give 3; two frames at speed
  // 10 then add 20.
  EXPECT_NEAR(rotation.transform().local_euler_angles().z, 3.F, 1e-3);
  rotation.set_speed({0, 0, 10});
  Frames(2, 0.3);  // per frame, whatever the frame time
  EXPECT_NEAR(rotation.transform().local_euler_angles().z, 23.F, 1e-3);
}

// An engine without the service core: no "WarningPanel" template.
class MissingWarningTemplateTest : public ServiceTest {};

// Without the template each form still returns a usable reference, so callers can chain without
// checking. The empty panel counts as shown, has no toggle value, and leaves a warning in the log
// rather than an error.
TEST_F(MissingWarningTemplateTest, EveryFormGivesAnEmptyPanelThatIgnoresEveryCall) {
  Boot();
  WarningPanel& panel = WarningPanel::ShowPleaseWait(false, true)
                            .SetTitle("t")
                            .OnAccept(nullptr, true)
                            .OnCancel(nullptr, true)
                            .SetToggle("x", nullptr, true)
                            .SetImage(nullptr, true)
                            .SetProgress(0.5F)
                            .HideMessage(1);
  EXPECT_TRUE(panel.IsEmpty());
  EXPECT_TRUE(WarningPanel::IsShown());
  bool value = false;
  EXPECT_FALSE(panel.TryGetToggleValue(value));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "Prefab not found to path WarningPanel"));
  WarningPanel::ShowNoConnection(true, true);
  WarningPanel::ShowUpdateApplication();
  EXPECT_EQ(ServiceContainer::gameObject().get_components<WarningPanel>().size(), 3u);  // they pile up
  // Two seconds go past the one-second close requested above, to show that it causes no error on
  // an empty panel.
  Frames(20, 0.1);
  WarningPanel::Hide();
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace KWO::testing
