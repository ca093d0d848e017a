/*
 * Checks the recipe card of the pizza menu: which recipe lines become icons, and how the card
 * opens, plays its voice line, pops in icons and button, and closes again. RecipeIcons is tested
 * as a plain function over a table; the other tests drive a panel built by MenuBuilder and step
 * frames, as the pop-in runs over time. Icons and the choose button count as hidden at scale 0, so
 * GrowsAfter() finds the moment one appears by watching its scale. The last tests cover the flight
 * of spawned icons and the grid button that opens a card.
 */
#include <gtest/gtest.h>

#include "engine/core/method_registry.hpp"
#include "engine/math/quaternion.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/scenes/ingridient_panel_controller.hpp"
#include "game/pizza/scenes/pizza_choose.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "menu_builder.hpp"
#include "scene_fixture.hpp"

namespace pizza_testing {
namespace {

using I = PizzaIngredient;

TEST(RecipeIcons, TheCardShowsTheFirstFiveLinesWithoutSauceThatTheCatalogueHolds) {
  const auto menu = TestMenu();
  struct Case {
    const char* recipe;
    std::vector<Ingridient> lines;
    std::vector<std::pair<I, int>> icons;
  };
  const Case cases[] = {
      {"sauce, mozzarella and three toppings",
       {{I::TomatoSauce, 1}, {I::Mozzarella, 1}, {I::TomatoRings, 4}, {I::Basil, 3}, {I::Oregano, 2}},
       {{I::Mozzarella, 1}, {I::TomatoRings, 4}, {I::Basil, 3}, {I::Oregano, 2}}},
      {"a sixth line is never shown",
       {{I::TomatoSauce, 1}, {I::Parmesan, 1}, {I::ZucchiniCourgettes, 3}, {I::RedPaprika, 3}, {I::Mushrooms, 2},
        {I::Olives, 3}},
       {{I::Parmesan, 1}, {I::ZucchiniCourgettes, 3}, {I::RedPaprika, 3}, {I::Mushrooms, 2}}},
      {"a repeated ingredient gives one icon per line",
       {{I::TomatoSauce, 1}, {I::Salami, 2}, {I::Salami, 3}},
       {{I::Salami, 2}, {I::Salami, 3}}},
      {"a line without a catalogue entry is skipped",
       {{I::TomatoSauce, 1}, {I::Mayonnaise, 2}, {I::Ham, 3}},
       {{I::Ham, 3}}},
      {"six toppings without sauce stop at five",
       {{I::Ham, 1}, {I::Salami, 2}, {I::Basil, 3}, {I::Olives, 4}, {I::Pineapple, 1}, {I::Mushrooms, 2}},
       {{I::Ham, 1}, {I::Salami, 2}, {I::Basil, 3}, {I::Olives, 4}, {I::Pineapple, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    const auto icons = IngridientPanelController::RecipeIcons(Pizza("p", 0, c.lines), *menu);
    // Stops here on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(icons.size(), c.icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
      EXPECT_EQ(icons[i].sprite, menu->GetIngredientByType(c.icons[i].first)->sprite) << i;
      EXPECT_EQ(icons[i].count, c.icons[i].second) << i;
    }
  }
}

// Pizza 0's card: its voice line of 1 s, then three icons (mozzarella, ham).
class IngridientPanelTest : public PizzaSceneTest {
 protected:
  // Clips must exist before a card opens, as their lengths set the waits. Pizza 1 gets three lines
  // without sauce, so each one becomes an icon; the panel sees the change because it shares the
  // database with menu_.
  IngridientPanelTest() {
    AddClip("qz-25", 1.0);
    AddClip("qz-26", 1.0);
    AddClip("ikonka", 0.15);
    AddClip("pizza-qz-22", 3.2);
    menu_->pizzas[1].ingridients = {{I::Mozzarella, 1}, {I::Ham, 2}, {I::Salami, 3}};
    Step();
  }
  // The small tilt of the source lets a test see that the card's frame takes over its rotation.
  void Open(int id) {
    source_.set_local_rotation(engine::Quaternion::euler(0, 0, 4));
    panel_.SetPizza(source_.ref_as<engine::ui::RectTransform>(), picture_, id);
  }
  // Steps until the icon starts growing; the seconds since `from`.
  double GrowsAfter(const engine::Component& icon, double from, int frames = 40) {
    // Looks at the scale before each step, so an icon that is already visible costs no time. The
    // result is exact to one frame; if nothing grows, 40 frames end the wait after 4 s.
    for (int i = 0; i < frames && MenuBuilder::ScaleOf(icon) == 0; ++i) Step();
    return Now() - from;
  }
  bool Active(const engine::Ref<engine::SceneObject>& object) const { return object->active_self(); }

  // Order matters here: members are initialised from top to bottom, and panel_ needs both menu_
  // and builder_.
  std::shared_ptr<PizzasDatabase> menu_ = TestMenu();
  MenuBuilder builder_{engine_};
  IngridientPanelController& panel_ = builder_.Build(menu_);
  engine::ui::RectTransform& source_ = builder_.Ui("GridPicture");
  std::shared_ptr<engine::Sprite> picture_ = NewSprite();
};

TEST_F(IngridientPanelTest, AtTheFirstFrameEverythingIsHiddenAndTheChooseButtonHasZeroScale) {
  EXPECT_FALSE(Active(panel_._fader));
  EXPECT_FALSE(Active(panel_._grid));
  EXPECT_FALSE(Active(panel_._panelIngridients));
  EXPECT_EQ(MenuBuilder::ScaleOf(*panel_._buttonChoosePizza), 0.0F);
  // The authored scale of 1.2 has to be remembered when the button shrinks to 0, because its later
  // growth ends there.
  EXPECT_FLOAT_EQ(panel_._scaleButtonDefault.x, 1.2F);
}

TEST_F(IngridientPanelTest, SettingAPizzaStoresItAndFillsTheCard) {
  Open(1);
  EXPECT_EQ(PrefsHelper::GetPizzaIDToCook(), 1);
  EXPECT_EQ(panel_.currentPizza.name, "Pizza 1");
  EXPECT_EQ(panel_._text->text(), "Pizza 1");
  EXPECT_EQ(panel_._img->sprite(), picture_);
  EXPECT_NEAR(panel_._rect->rotation().euler_angles().z, 4.0F, 1e-3F);
  const char* counts[] = {"x 1", "x 2", "x 3"};
  for (std::size_t i = 0; i < builder_.icons.size(); ++i) {
    engine::ui::Image& icon = *builder_.icons[i];
    // All five start at scale 0; the two without a recipe line are switched off as well.
    EXPECT_EQ(MenuBuilder::ScaleOf(icon), 0.0F) << i;
    EXPECT_EQ(icon.object().active_self(), i < 3) << i;
    if (i < 3) {
      EXPECT_EQ(MenuBuilder::CountOf(icon), counts[i]) << i;
    }
  }
  EXPECT_TRUE(Active(panel_._fader));
  EXPECT_FALSE(Active(panel_._grid));
  EXPECT_TRUE(Active(panel_._panelIngridients));
}

TEST_F(IngridientPanelTest, IconsPopInAfterTheVoiceOneEveryFifthOfASecondThenTheButtonGrows) {
  const double opened = Now();
  Open(1);
  EXPECT_TRUE(KWO::AudioController::IsSoundPlaying("qz-26", KWO::StreamGroup::VOICE));
  // The voice line lasts 1 s, and the first icon waits for its end.
  double expected = 1.0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(GrowsAfter(*builder_.icons[i], opened), expected, 2 * kDt + 1e-6) << i;
    // Counts on from the moment seen and not from the planned one, so frame rounding does not add
    // up: an icon seen at 1.1 s puts the next at 1.3 s.
    expected = Now() - opened + 0.2;
  }
  EXPECT_NEAR(GrowsAfter(*panel_._buttonChoosePizza, opened), expected, 2 * kDt + 1e-6);
  Step(5);
  EXPECT_FLOAT_EQ(MenuBuilder::ScaleOf(*builder_.icons[0]), 1.0F);
  EXPECT_FLOAT_EQ(MenuBuilder::ScaleOf(*panel_._buttonChoosePizza), 1.2F);
  EXPECT_EQ(MenuBuilder::ScaleOf(*builder_.icons[3]), 0.0F);  // not on this card

  // The grown button keeps its scale through the grid and the next card.
  panel_.ShowGrid();
  Open(0);
  Step();
  EXPECT_FLOAT_EQ(MenuBuilder::ScaleOf(*panel_._buttonChoosePizza), 1.2F);
}

TEST_F(IngridientPanelTest, TheDimmerStopsThePopInAndTheNextPizzaRunsItAgain) {
  Open(1);
  // Only the stepping matters here: it stops with the first icon growing and the others still
  // waiting.
  GrowsAfter(*builder_.icons[0], Now());
  panel_._btnFader->on_click().invoke();  // the child taps the dimmer
  EXPECT_TRUE(Active(panel_._fader));
  EXPECT_TRUE(Active(panel_._grid));
  EXPECT_FALSE(Active(panel_._panelIngridients));
  // Three seconds are far more than the 0.2 s between icons, so a pop-in still running would show
  // the second one.
  Step(30);
  EXPECT_GT(MenuBuilder::ScaleOf(*builder_.icons[0]), 0.0F);
  EXPECT_EQ(MenuBuilder::ScaleOf(*builder_.icons[1]), 0.0F);
  EXPECT_EQ(MenuBuilder::ScaleOf(*panel_._buttonChoosePizza), 0.0F);

  // A second tap on the dimmer over the grid changes nothing.
  panel_._btnFader->on_click().invoke();
  EXPECT_TRUE(Active(panel_._grid));

  const double opened = Now();
  Open(1);
  // Opening must reset the icon left over from the stopped run; otherwise GrowsAfter() would
  // return at once.
  EXPECT_EQ(MenuBuilder::ScaleOf(*builder_.icons[0]), 0.0F);
  EXPECT_NEAR(GrowsAfter(*builder_.icons[0], opened), 1.0, 2 * kDt + 1e-6);
  EXPECT_GT(GrowsAfter(*panel_._buttonChoosePizza, opened), 1.0);
}

TEST_F(IngridientPanelTest, OpeningACardStopsTheVoiceThatPlays) {
  // Lasts 3.2 s, so one frame later it is still far from its own end and only the opening card can
  // have stopped it.
  KWO::AudioController::PlayVoice("pizza-qz-22");
  Step();
  Open(1);
  EXPECT_FALSE(KWO::AudioController::IsSoundPlaying("pizza-qz-22", KWO::StreamGroup::VOICE));
  EXPECT_TRUE(KWO::AudioController::IsSoundPlaying("qz-26", KWO::StreamGroup::VOICE));
}

TEST_F(IngridientPanelTest, HidingAllStopsThePopIn) {
  Open(1);
  panel_.HideAll();
  // 4 s, well past the 1 s voice line after which the first icon would grow.
  Step(40);
  EXPECT_FALSE(Active(panel_._fader));
  EXPECT_FALSE(Active(panel_._panelIngridients));
  EXPECT_EQ(MenuBuilder::ScaleOf(*builder_.icons[0]), 0.0F);
}

// The flight of the spawned icons, bound by name as an authored call would.
TEST_F(IngridientPanelTest, SpawnedIconsFlyOneByOneAndTheCardHidesItsIcons) {
  Open(1);
  // 2 s let the voice and the pop-in finish: icons start at about 1.0, 1.2 and 1.4 s, the button
  // at 1.6 s.
  Step(20);
  EXPECT_FLOAT_EQ(panel_.GetFlyTime(), 3 * 0.5F);
  panel_.SpawnElements();
  ASSERT_EQ(panel_._listFlyIngrs.size(), 3U);
  engine::SceneObject& basket = engine_.create_object("Basket");
  basket.transform().set_position({4, -2, 0});
  // The method is found by its name, so renaming it needs the same change in this string.
  engine::MethodRegistry::instance().invoke(panel_, "LaunchIngridients", basket.ref());
  Step(3);  // 0.3 s: the first is on its way, the third still waits
  EXPECT_LT(panel_._listFlyIngrs[0]->transform().local_scale().x, 1.5F);
  EXPECT_FLOAT_EQ(panel_._listFlyIngrs[2]->transform().local_scale().x, 1.5F);
  Step(3);  // 0.6 s: the first has landed, the second is still flying
  EXPECT_FALSE(panel_._listFlyIngrs[0]->active_self());
  EXPECT_NEAR(panel_._listFlyIngrs[0]->transform().position().x, 4.0F, 1e-3F);
  EXPECT_TRUE(panel_._listFlyIngrs[1]->active_self());
  // 1.6 s in all, just past the fly time of 3 × 0.5 = 1.5 s.
  Step(10);
  for (const auto& fly : panel_._listFlyIngrs) EXPECT_FALSE(fly->active_self());

  panel_.HideIngridients();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(MenuBuilder::ScaleOf(*builder_.icons[static_cast<std::size_t>(i)]), 0.0F);
  EXPECT_EQ(MenuBuilder::ScaleOf(*panel_._buttonChoosePizza), 0.0F);
}

// A grid button: its own run-time listeners are replaced by the card's
// opening when it is enabled; the help finger hides on the tap.
TEST_F(IngridientPanelTest, APizzaButtonOpensItsCardAndHidesTheHelpFinger) {
  engine::SceneObject& finger = engine_.create_object("Finger");
  auto& help = engine_.create_object("Help").add_component<KWO::HelpFingerController>();
  help._fingerHelper = finger.ref();
  help._listTargets = {finger.transform().ref_as<engine::Transform>()};
  help._showTimeOnEach = 2;
  Step();
  help.ShowFinger();
  Step();
  ASSERT_TRUE(finger.active_self());

  engine::ui::RectTransform& cell = builder_.Ui("Pizza5");
  // Kept inactive while it is wired, so that PizzaChoose is enabled with its fields set and after
  // the old listener was added, which it then has to replace.
  cell.object().set_active(false);
  auto& button = cell.object().add_component<engine::ui::Button>();
  bool old_listener = false;
  button.on_click().add_listener([&] { old_listener = true; });
  auto& choose = cell.object().add_component<PizzaChoose>();
  choose._idPizza = 5;
  choose._panelIngr = panel_.ref_as<IngridientPanelController>();
  choose._helpFinger = help.ref_as<KWO::HelpFingerController>();
  auto& picture = builder_.Ui("Picture", &cell).object().add_component<engine::ui::Image>();
  picture.set_sprite(picture_);
  choose._imgPizza = picture.ref_as<engine::ui::Image>();
  cell.object().set_active(true);

  button.on_click().invoke();
  EXPECT_FALSE(old_listener);
  EXPECT_FALSE(help.IsShow);
  EXPECT_FALSE(finger.active_self());
  EXPECT_EQ(PrefsHelper::GetPizzaIDToCook(), 5);
  EXPECT_EQ(panel_._img->sprite(), picture_);

}

}  // namespace
}  // namespace pizza_testing
