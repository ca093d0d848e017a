#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "engine/animator/animator.hpp"
#include "engine/animator/animator_controller.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/pancake/countblin.hpp"
#include "game/classic/start_legacy/gui.hpp"
#include "game/classic/start_legacy/menu.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "jam_scene_fixture.hpp"
#include "service/core/settings/language.hpp"

namespace classic_testing {
namespace {

using Language = KWO::Languages::Language;

class OlderStart : public JamScene {
 protected:
  gui& Buttons() { return Controller<gui>("gui"); }
  const engine::Sprite* Shown(const char* image) {
    return Find(std::string("MenuCanvas/") + image).get_component<engine::ui::Image>()->sprite().get();
  }
  int CornerButtons() {
    int count = 0;
    engine_.for_each_object([&](engine::SceneObject& object) { count += object.name() == "GoToMain(Clone)" ? 1 : 0; });
    return count;
  }
};

// The logo loads "menu" once, 3 s after it starts.
TEST_F(OlderStart, TheLogoLoadsTheMenuOnceAfterThreeSeconds) {
  Load("Logo");
  const double started = Now();
  int changes = 0;
  engine_.active_scene_changed().add([&changes](const engine::Scene&, const engine::Scene&) { ++changes; });
  ASSERT_TRUE(StepUntil([&] { return Active() == "menu"; }, 300));
  EXPECT_NEAR(Now() - started, 3, 2 * kDt);
  Step(300);
  EXPECT_EQ(changes, 1);
}

// Play switches to the cook book exactly 0.45 s after the press; the sound and
// language buttons change only their pictures (the flag cycles through all
// five); the information panel toggles.
TEST_F(OlderStart, TheMenusButtonsDoWhatTheySay) {
  Load("menu");
  auto& buttons = Buttons();
  const bool muted = KWO::AudioController::GetGroup(KWO::StreamGroup::FX).IsMuted();
  buttons.sound();
  EXPECT_EQ(Shown("Sound"), buttons.nosound.get());
  buttons.sound();
  EXPECT_EQ(Shown("Sound"), buttons.onsound.get());
  EXPECT_EQ(KWO::AudioController::GetGroup(KWO::StreamGroup::FX).IsMuted(), muted);
  const auto language = KWO::LocalizationManager::GetLanguage();
  for (const auto& flag : {buttons.russian, buttons.english, buttons.portugal, buttons.espan, buttons.franse}) {
    buttons.languages->set_sprite(flag);
    buttons.lang();
    EXPECT_NE(Shown("Lang"), flag.get());
  }
  buttons.lang();
  EXPECT_EQ(Shown("Lang"), buttons.english.get());
  EXPECT_EQ(KWO::LocalizationManager::GetLanguage(), language);
  buttons.info();
  EXPECT_TRUE(buttons.viewinfopanel);
  buttons.info();
  EXPECT_FALSE(buttons.viewinfopanel);

  const double pressed = Now();
  buttons.playgame();
  EXPECT_TRUE(buttons.knopka);
  ASSERT_TRUE(StepUntil([&] { return Switching(); }, 120));
  EXPECT_NEAR(Now() - pressed, 0.45, kDt);
  ASSERT_TRUE(StepUntil([&] { return Active() == "CookBook"; }, 300));
}

// The flag follows the raw system language; any other than the five shows English.
TEST_F(OlderStart, TheFlagShowsTheSystemLanguage) {
  struct Row {
    Language system;
    std::shared_ptr<engine::Sprite> gui::*flag;
  };
  for (const Row& row : {Row{Language::Russian, &gui::russian}, Row{Language::Spanish, &gui::espan},
                         Row{Language::French, &gui::franse}, Row{Language::Portuguese, &gui::portugal},
                         Row{Language::English, &gui::english}, Row{Language::German, &gui::english}}) {
    engine_.facts().set_system_language(static_cast<int>(row.system));
    Load("menu");
    EXPECT_EQ(Shown("Lang"), (Buttons().*row.flag).get()) << static_cast<int>(row.system);
  }
}

// After an eating the mascot says "qz-35"; every visit zeroes the pancake
// counter and removes a leftover older jar; the corner button back to the main
// menu is made once per run, hidden on the menu and shown elsewhere.
TEST_F(OlderStart, TheMenuTidiesUpAndGreetsAfterAnEating) {
  EatingController::Statics().IsEating = true;
  countblin::count() = 3;
  auto& jar = engine_.create_object("банка");
  jar.set_tag("bank");
  engine_.dont_destroy_on_load(jar);
  Load("menu");
  EXPECT_TRUE(Voice("qz-35"));
  EXPECT_EQ(countblin::count(), 0);
  EXPECT_EQ(engine_.find_with_tag("bank"), nullptr);
  EXPECT_EQ(CornerButtons(), 1);
  EXPECT_FALSE(Menu::Statics().go_to_main->active_self());
  Load("Logo");
  EXPECT_TRUE(Menu::Statics().go_to_main->active_self());
  Load("menu");
  EXPECT_EQ(CornerButtons(), 1);
}

// The book button, bound by its own component, opens the book; the site button without an address in the
// project settings opens nothing and says so once.
TEST_F(OlderStart, TheBookOpensAndNoSiteAddressOpensNothing) {
  Load("menu");
  Find("MenuCanvas/BookButton").get_component<engine::ui::Button>()->on_click().invoke();
  EXPECT_NE(engine_.find("MenuCanvas/Book"), nullptr);
  EXPECT_EQ(engine_.find("MenuCanvas/BookButton"), nullptr);
  const int warnings = Count(engine::LogLevel::Warning);
  Buttons().sitecompany();
  EXPECT_EQ(Count(engine::LogLevel::Warning), warnings + 1);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The menu scene holds the states and triggers its code plays, and loads clean.
TEST_F(OlderStart, TheMenuSceneHoldsWhatItsCodePlays) {
  Load("menu");
  EXPECT_EQ(Count(engine::LogLevel::Warning), 0);
  struct Animated {
    const char* object;
    std::vector<const char*> states;
    std::vector<const char*> triggers;
  };
  for (const Animated& part : {Animated{"Vimmsa", {"idle", "idle_talk_eyes_forward"}, {"idle", "idle_talk_eyes_forward"}},
                               Animated{"Grandmother", {"idle", "idle_talk_watch_forward "}, {"gotoidle"}},
                               Animated{"MenuCanvas/Play", {"idle", "play"}, {}},
                               Animated{"MenuCanvas/InfoPanel", {"idleinfo", "infomenu", "infonazad"}, {}}}) {
    const auto& controller = Find(part.object).get_component<engine::Animator>()->controller;
    ASSERT_NE(controller, nullptr) << part.object;
    const auto states = controller->state_names();
    for (const char* state : part.states) {
      EXPECT_NE(std::find(states.begin(), states.end(), state), states.end()) << part.object << ": '" << state << "'";
    }
    for (const char* trigger : part.triggers) {
      EXPECT_TRUE(controller->find_parameter(engine::Animator::string_to_hash(trigger))) << part.object << ": " << trigger;
    }
  }
}

}  // namespace
}  // namespace classic_testing
