/*
 * Tests the rate dialog from its stored limits to its place in scene changes. RateMeModule opens
 * the dialog and keeps the counters in preferences, the shared RateMeEvents carry star taps, rate
 * clicks and closing to it, and an offer can lead a scene change through the dialog's scene. The
 * cases mostly raise those events directly instead of clicking through a scene, then check the
 * counters, the close events and visibility. Text and sound lookup by language and the hidden menu
 * line are tested as well. Frames advances 0.1 seconds per frame, which the delays and intervals
 * rely on.
 */
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content_fixture.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "service/content/rate_me/rata_me_base_offer.hpp"
#include "service/content/rate_me/rate_button_script.hpp"
#include "service/content/rate_me/rate_me_events.hpp"
#include "service/content/rate_me/rate_me_module.hpp"
#include "service/content/rate_me/rate_me_text.hpp"
#include "service/content/rate_me/star_script.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace KWO::testing {
namespace {

using RateMePlugin::RataMeBaseOffer;
using RateMePlugin::RateMeEvents;
using RateMePlugin::RateMeModule;
using State = RateMeModule::DialogState;

constexpr int kRussian = 30;

// An offer over the fixture's scenes: leaving Map goes through RateMe.
class FixtureRateOffer final : public RataMeBaseOffer {
 public:
  // The 60 seconds show up again in the hidden menu line; another interval can be passed for cases
  // that need it.
  explicit FixtureRateOffer(float interval = 60) : interval_(interval) {}
  std::string OfferScene() const override { return "RateMe"; }
  std::vector<std::string> ScenesList() const override { return {"Map"}; }
  // Ignores the scene it is asked about, so one interval holds for each listed scene.
  float Interval(const std::string&) override { return interval_; }

 private:
  float interval_;
};

class RateMeTest : public ContentServiceTest {
 protected:
  explicit RateMeTest(const std::string& fixture = "loader") : ContentServiceTest(fixture) {}

  // Sets the network state before Boot, because the module refuses the dialog offline unless told
  // to ignore that. The one frame afterwards lets start-up work run.
  void BootOnline(engine::Platform platform = engine::Platform::Editor) {
    engine_.facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
    Boot(platform);
    Frames(1);
  }
  int Pref(const char* key) { return engine_.prefs().get_int(key, 0); }
  // Raises the event as a star would, with a fixed 0 as second argument, so no star objects are
  // needed.
  void TapStar(bool positive) { RateMeEvents::Current().OnStarClicked.Invoke(positive, 0); }
  // Records each end of the dialog with its positive flag.
  void RecordCloses() {
    // Subscribed by each test that needs it, after boot. The vector keeps the order, so a test can
    // tell a positive end from a negative one.
    RateMeModule::OnCloseDialogue() += [this](bool positive) { closes_.push_back(positive); };
  }
  // UI components need a RectTransform, so the object is created with one instead of a plain
  // transform.
  engine::SceneObject& UiObject(const std::string& name, engine::Transform* parent = nullptr) {
    return engine_.create_object_with_transform<engine::ui::RectTransform>(name, parent);
  }

  std::vector<bool> closes_;
};

// Three counters as stored by earlier sessions, and whether the dialog may still open with them.
struct LimitCase {
  int positive;
  int negative;
  int closed;
  bool shown;
};

class RateMeLimitsTest : public RateMeTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RateMeLimitsTest, StoredCountersStopTheDialogForGood) {
  const LimitCase& c = GetParam();
  // Stored before boot, as if they came from an earlier run of the app.
  engine_.prefs().set_int(RateMeModule::prefPositiveCountKey, c.positive);
  engine_.prefs().set_int(RateMeModule::prefNegativeCountKey, c.negative);
  engine_.prefs().set_int(RateMeModule::prefCloseCountKey, c.closed);
  BootOnline(engine::Platform::Android);
  EXPECT_EQ(RateMeModule::IsValidEvaluation(), c.shown);
  // The evaluation check, the dialog and the offer must agree, since each of them is a separate
  // way to ask whether the limits are used up.
  EXPECT_EQ(RateMeModule::ShowDialogue(true, false, true), c.shown);
  EXPECT_EQ(RateMeModule::IsVisible(), c.shown);
  FixtureRateOffer offer;
  EXPECT_EQ(offer.CanBeShown("Map"), c.shown);
  // The warning is expected exactly when the dialog is refused, so a dialog that opens must not
  // log it.
  EXPECT_EQ(log_.contains(engine::LogLevel::Warning,
                          "Rate me dialogue display limits exceeded. Clear Player prefs to reset limits."),
            !c.shown);
}

// One positive rating, two negative ones or three closings each stop the dialog. The counters are
// not added up: one negative and two closings are still allowed.
INSTANTIATE_TEST_SUITE_P(Counters, RateMeLimitsTest,
                         ::testing::Values(LimitCase{0, 0, 0, true}, LimitCase{1, 0, 0, false},
                                           LimitCase{0, 1, 0, true}, LimitCase{0, 2, 0, false},
                                           LimitCase{0, 0, 2, true}, LimitCase{0, 0, 3, false},
                                           LimitCase{0, 1, 2, true}));

TEST_F(RateMeTest, APositiveStarRatesByItselfOneUnscaledSecondLater) {
  BootOnline();
  RecordCloses();
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
  engine_.time().set_time_scale(0);  // the delay runs on unscaled time
  TapStar(true);
  // Nine frames are 0.9 seconds, just short of the delay; three more make 1.2 seconds, just past
  // it.
  Frames(9);
  EXPECT_EQ(Pref(RateMeModule::prefPositiveCountKey), 0);
  Frames(3);
  EXPECT_EQ(Pref(RateMeModule::prefPositiveCountKey), 1);
  EXPECT_EQ(RateMeModule::StateOf().countOfPositiveReview, 1);
  EXPECT_THAT(closes_, ::testing::ElementsAre(true));
  EXPECT_FALSE(RateMeModule::IsVisible());
}

TEST_F(RateMeTest, ANegativeStarWithinThatSecondCancelsTheAutomaticRating) {
  BootOnline();
  RecordCloses();
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
  TapStar(true);
  Frames(5);
  // Tapped after 0.5 seconds, so the automatic rating is still pending and has to be dropped. The
  // 20 frames that follow are 2 seconds, long enough for it to have fired.
  TapStar(false);
  Frames(20);
  EXPECT_EQ(Pref(RateMeModule::prefPositiveCountKey), 0);
  EXPECT_TRUE(closes_.empty());
  EXPECT_TRUE(RateMeModule::IsVisible());
  // The last star was negative, so the click counts a negative rating and reports false to the
  // close event.
  RateMeEvents::Current().OnRateClicked.Invoke();
  EXPECT_EQ(Pref(RateMeModule::prefNegativeCountKey), 1);
  EXPECT_THAT(closes_, ::testing::ElementsAre(false));
}

TEST_F(RateMeTest, ClosingCountsAClosingOrAfterAPositiveStarAPositiveRating) {
  BootOnline();
  RecordCloses();
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
  // No star was tapped, so this counts as a closing and reports false.
  RateMeEvents::Current().OnClose.Invoke();
  EXPECT_EQ(Pref(RateMeModule::prefCloseCountKey), 1);
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
  // The positive star changes what closing means: the closing counter stays at 1 and the positive
  // counter goes up instead.
  TapStar(true);
  RateMeEvents::Current().OnClose.Invoke();
  EXPECT_EQ(Pref(RateMeModule::prefCloseCountKey), 1);
  EXPECT_EQ(Pref(RateMeModule::prefPositiveCountKey), 1);
  EXPECT_THAT(closes_, ::testing::ElementsAre(false, true));
  Frames(20);  // the stopped automatic rating does not count again
  EXPECT_EQ(Pref(RateMeModule::prefPositiveCountKey), 1);
}

TEST_F(RateMeTest, TheRateButtonWaitsForAStarUnlessItIgnoresThem) {
  BootOnline();
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
  // The waiting button runs first and ends in the negative rating, the ignoring one second and
  // ends in the positive rating, so each final counter belongs to one button.
  for (const bool ignore : {false, true}) {
    SCOPED_TRACE(ignore);
    engine::SceneObject& object = UiObject(ignore ? "Ignoring" : "Waiting");
    // Inactive while the components are added, so that ignoreStars is set before the script starts
    // and sets the button's first state.
    object.set_active(false);
    auto& button = object.add_component<engine::ui::Button>();
    auto& rate = object.add_component<RateMePlugin::RateButtonScript>();
    rate.ignoreStars = ignore;
    object.set_active(true);
    EXPECT_EQ(button.interactable(), ignore);
    engine::ui::PointerEventData click;
    if (!ignore) {
      // Called directly on the script, past the disabled button, so the script itself has to
      // refuse a click without a star.
      rate.on_pointer_click(click);
      EXPECT_EQ(Pref(RateMeModule::prefNegativeCountKey), 0);
      TapStar(false);
      EXPECT_TRUE(button.interactable());
    }
    rate.on_pointer_click(click);
    object.set_active(false);
  }
  EXPECT_EQ(Pref(RateMeModule::prefNegativeCountKey), 1);
  EXPECT_EQ(Pref(RateMeModule::prefPositiveCountKey), 1);
}

TEST_F(RateMeTest, TheStarsAtOrLeftOfTheTappedOneLightUp) {
  BootOnline();
  engine::SceneObject& row = UiObject("Stars");
  std::vector<RateMePlugin::StarScript*> stars;
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject& star = UiObject("Star" + std::to_string(i), &row.transform());
    // Spaced 100 apart, because the stars compare positions to find out which of them lie left of
    // the tapped one.
    star.transform().set_local_position({static_cast<float>(i * 100), 0, 0});
    star.add_component<engine::ui::Image>();
    stars.push_back(&star.add_component<RateMePlugin::StarScript>());
  }
  // Before a tap every star has the faded alpha.
  for (auto* star : stars) EXPECT_FLOAT_EQ(star->starImage->color().a, RateMePlugin::StarScript::inactive_alpha);
  engine::ui::PointerEventData press;
  // The third star sits at 200, so the stars at 0, 100 and 200 light up while those at 300 and 400
  // stay faded.
  stars[2]->on_pointer_down(press);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(stars[i]->starImage->color().a, i <= 2 ? 1.F : RateMePlugin::StarScript::inactive_alpha) << i;
  }
  // Three stars out of five do not count as a positive rating.
  EXPECT_FALSE(RateMeModule::StateOf().positive);
}

TEST_F(RateMeTest, TheResourceCanvasOpensOverTheSceneAndNotAgainWithinTheInterval) {
  BootOnline(engine::Platform::Android);
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, false));
  // A reference into the module's state, so the later checks see the same panel being hidden and
  // shown again.
  const auto& panel = RateMeModule::StateOf().rate_me_panel;
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->active_self());
  EXPECT_EQ(engine_.find("Question")->get_component<engine::ui::Text>()->text(), "Rate us!");
  RateMeEvents::Current().OnClose.Invoke();
  // Closing only deactivates the panel, and the object stays for the next opening.
  EXPECT_FALSE(panel->active_self());
  Frames(300);  // 30 s
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
  // Brings the time since closing to 62 seconds. The dialog was refused after 30, so the interval
  // ends somewhere between the two.
  Frames(320);
  EXPECT_TRUE(RateMeModule::ShowDialogue(true, false, false));
  EXPECT_TRUE(panel->active_self());
}

TEST_F(RateMeTest, DesktopPlayersNeverShowTheDialogAndTheOfferIsEmpty) {
  // Online and with unused counters, so the platform is the only reason left for the refusal.
  BootOnline(engine::Platform::LinuxPlayer);
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, true, false));
  EXPECT_FALSE(RateMeModule::IsVisible());
  EXPECT_FALSE(RateMeModule::StateOf().rate_me_panel);
  EXPECT_TRUE(FixtureRateOffer().IsEmpty());
  EXPECT_EQ(FixtureRateOffer().priority(), 50);
}

TEST_F(RateMeTest, OfflineTheModuleRefusesUnlessTheDelayIsIgnored) {
  Boot(engine::Platform::Android);
  engine_.facts().set_internet_reachability(engine::InternetReachability::NotReachable);
  // This call and the next differ only in the second argument, which lifts the network check.
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, true));
  EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, true));
}

// Input text, language name and the expected line, where no value means that the language was not
// found.
struct LineCase {
  const char* text;
  const char* language;
  std::optional<std::string> line;
};

class RateMeLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(RateMeLineTest, FindsTheLanguagesLine) {
  EXPECT_EQ(RateMePlugin::FindRateMeLine(GetParam().text, GetParam().language), GetParam().line);
}

// The rows fix the parsing rules: the name must match in full, so "Englishman" is not "English"; a
// bar or a colon ends the name; a carriage return is cut off; and a name without a separator gives
// no line.
INSTANTIATE_TEST_SUITE_P(
    Lines, RateMeLineTest,
    ::testing::Values(LineCase{"English|Hi\nRussian|Привет\n", "Russian", "Привет"},
                      LineCase{"English|Hi\r\nRussian|Привет\r\n", "English", "Hi"},
                      LineCase{"Englishman|No\nEnglish:Yes", "English", "Yes"},
                      LineCase{"English|Hi", "German", std::nullopt},
                      LineCase{"English", "English", std::nullopt},
                      LineCase{"", "English", std::nullopt}));

TEST_F(RateMeTest, TheTextFallsBackToEnglishAndTheClipToTheEnglishOne) {
  engine_.facts().set_system_language(kRussian);
  BootOnline();
  // The requested name does not decide the text: this one and the empty name below both give the
  // question in the current language.
  EXPECT_EQ(RateMeModule::GetLocalisedText(RateMeModule::audioFileKWOName), "Оцени нас!");
  // Changed after boot without a restart, so the language has to be read at each lookup.
  engine_.facts().set_system_language(15);  // German: no line of its own
  EXPECT_EQ(RateMeModule::GetLocalisedText(""), "Rate us!");
  const engine::AudioClipRef clip = RateMeModule::GetLocalisedAudio();
  ASSERT_TRUE(clip);
  // The missing German clip is logged as an error, yet the caller still gets a usable clip.
  EXPECT_EQ(clip->name(), "rateme_English");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error,
                            "Sound rateme_German not found in Resources/RateMeModuleRes/ directory."));
}

class RateMeWithoutResourcesTest : public RateMeTest {
 protected:
  // The "plain" fixture lacks the RateMe text and canvas that "loader" has.
  RateMeWithoutResourcesTest() : RateMeTest("plain") {}
};

TEST_F(RateMeWithoutResourcesTest, MissingResourcesAreLoggedAndTheDialogDoesNotOpen) {
  BootOnline(engine::Platform::Android);
  EXPECT_EQ(RateMeModule::GetLocalisedText("kwo_rateme_dialogue"), "");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "RateMeText not found in Resources/RateMeModuleRes/ directory."));
  // Online, on Android and with unused counters, so only the missing canvas can keep the dialog
  // closed.
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
  EXPECT_TRUE(
      log_.contains(engine::LogLevel::Error, "RateMeCanvas prefab not found in Resources/RateMeModuleRes/ directory."));
}

// The offer redirects a transition from its listed scene into its own and
// hands it back to the requested target once the dialog ends.
TEST_F(RateMeTest, TheOfferTakesTheTransitionThroughItsSceneAndHandsItBack) {
  BootOnline(engine::Platform::Android);
  auto offer = std::make_shared<FixtureRateOffer>();
  SceneLoaderBase::AddOffer(offer);
  // Goes to Map first, because the offer acts only on transitions that leave a listed scene.
  SceneLoaderBase::SwitchToScene("Map", 0);
  for (int i = 0; i < 300 && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
  ASSERT_EQ(engine_.scenes().active().name(), "Map");
  SceneLoaderBase::SwitchToScene("Blin", 0);
  // Waits for the offer's scene, not the requested one. The limit of 300 frames, or 30 seconds,
  // turns a stuck transition into a failure.
  for (int i = 0; i < 300 && engine_.scenes().active().name() != "RateMe"; ++i) Frames(1);
  ASSERT_EQ(engine_.scenes().active().name(), "RateMe");
  EXPECT_EQ(RateMeModule::StateOf().dialogState, State::ShowWithScene);
  TapStar(false);
  // Ending the dialog is what releases the held transition to Blin.
  RateMeEvents::Current().OnRateClicked.Invoke();
  for (int i = 0; i < 300 && engine_.scenes().active().name() != "Blin"; ++i) Frames(1);
  EXPECT_EQ(engine_.scenes().active().name(), "Blin");
  EXPECT_EQ(Pref(RateMeModule::prefNegativeCountKey), 1);
  // The offer has to remove its close handler once it is done, or a later dialog would trigger it
  // again.
  EXPECT_EQ(RateMeModule::OnCloseDialogue().Count(), 0);
}

// The offer table is process-wide: each case puts its own entry in and the
// table back as it was.
class RateMeHiddenMenuLineTest : public RateMeTest {
 protected:
  // The entries are copied in the initializer, before the body clears the table.
  RateMeHiddenMenuLineTest() : saved_(InitializeSceneOfferTable::Instance().Entries()) {
    InitializeSceneOfferTable::Instance().Clear();
  }
  ~RateMeHiddenMenuLineTest() override {
    InitializeSceneOfferTable::Instance().Clear();
    // Added back in the saved order under their old names, so tests that run later find the table
    // unchanged.
    for (auto& entry : saved_) InitializeSceneOfferTable::Instance().Add(entry.full_type_name, entry.create);
  }
  static std::string Line() {
    std::string text;
    RataMeBaseOffer::AddRateMeInfoToHiddenMenu(text);
    return text;
  }
  // Registers under the type name that the hidden menu line looks up; an offer under another name
  // would not be found.
  static void Register(std::function<SceneOfferPtr()> create) {
    InitializeSceneOfferTable::Instance().Add(RataMeBaseOffer::kGameOfferType, std::move(create));
  }

  std::vector<InitializeSceneOfferTable::Entry> saved_;
};

TEST_F(RateMeHiddenMenuLineTest, DescribesTheGamesOfferOrSaysItIsMissing) {
  BootOnline(engine::Platform::Android);
  EXPECT_EQ(Line(), "Rate Me is <b>not defined!</b>\n");
  // An entry whose factory returns null reads the same as no entry.
  Register([]() -> SceneOfferPtr { return nullptr; });
  EXPECT_EQ(Line(), "Rate Me is <b>not defined!</b>\n");
  // Cleared before each new entry, so that the lookup cannot find the previous one.
  InitializeSceneOfferTable::Instance().Clear();
  Register([] { return std::make_shared<FixtureRateOffer>(); });
  EXPECT_EQ(Line(), "Rate Me after: <b>Map </b>scenes. With interval: <b>60</b> sec\n");
  InitializeSceneOfferTable::Instance().Clear();
  // The largest float stands for an interval that does not run out, so the line says once per
  // session instead of printing a number.
  Register([] { return std::make_shared<FixtureRateOffer>(std::numeric_limits<float>::max()); });
  EXPECT_EQ(Line(), "Rate Me after: <b>Map </b>scenes. <b>Once per session</b>\n");
  // The offer is still registered, so the platform check comes before the description.
  engine_.facts().set_platform(engine::Platform::LinuxPlayer);
  EXPECT_EQ(Line(), "Rate Me is <b>disabled!</b>\n");
}

}  // namespace
}  // namespace KWO::testing
