#include "game/classic/ekler/ekler_decoration.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/ekler/drag_ingridient_in_ekler.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace classic_testing {
namespace {

using Decoration = EklerDecoration::Decoration;

constexpr const char* kSugarBowl = "сахарная глазурь";
constexpr const char* kChocolateBowl = "шоколадная глазурь";
constexpr int kLong = 600;

bool Effect(const char* line) {
  return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::FX);
}

class EklerDecorationTest : public ClassicTest {
 protected:
  void SetUp() override { Load("EklerDecoration"); }

  EklerDecoration& Scene() { return *EklerDecoration::Instance(); }
  static bool IsGlaze() { return EklerDecoration::Statics().IsGlaze; }
  static const char* BowlOf(Decoration glaze) {
    return glaze == Decoration::sugar ? kSugarBowl : kChocolateBowl;
  }
  engine::Animator& Animator(const char* bowl) { return *Find(bowl).get_component<engine::Animator>(); }
  void TapBowl(const char* bowl) { Tap(Find(bowl).transform().position()); }
  // The glazing animation runs to its end, which re-opens the choice.
  bool GlazingEnds() {
    return engine_.step_until([] { return IsGlaze(); }, kLong);
  }
  float GlazeAlpha(int eclair, const char* glaze) {
    auto& child = *Scene().Ekler.at(static_cast<std::size_t>(eclair - 1))->transform().find(glaze);
    return child.object().get_component<engine::SpriteRenderer>()->color.a;
  }
  bool DecorationsShown() { return Scene().ingridient->active_self(); }
  // Straight to the end of the third glazing: the decorations come out.
  void ToTheDecorations() {
    Scene().action = EklerDecoration::kAllGlazed;
    EklerDecoration::Statics().IsGlaze = true;
    Step(2);
  }
};

struct GlazeOrder {
  const char* label;
  std::array<Decoration, 3> glazes;
};

class GlazeNumbering : public EklerDecorationTest, public ::testing::WithParamInterface<GlazeOrder> {};

// Each bowl plays its state numbered by the eclair it glazes, and that
// eclair's own glaze, and only it, fades in after the bowl has come over it.
TEST_P(GlazeNumbering, EachChoicePlaysTheNumberedStateAndLightsThatEclairsGlaze) {
  for (int eclair = 1; eclair <= 3; ++eclair) {
    const Decoration glaze = GetParam().glazes[static_cast<std::size_t>(eclair - 1)];
    const bool sugar = glaze == Decoration::sugar;
    TapBowl(BowlOf(glaze));
    const std::string state = (sugar ? "sugar_" : "shoco_") + std::to_string(eclair);
    EXPECT_TRUE(Animator(BowlOf(glaze)).current_state_info().is_name(state)) << state;
    EXPECT_EQ(Scene().glaze, glaze);
    EXPECT_EQ(Scene().action, eclair + 1);
    EXPECT_FALSE(IsGlaze());
    Step(60);
    EXPECT_EQ(GlazeAlpha(eclair, sugar ? "сахар" : "шоколад"), 0) << "the glaze waits for the bowl";
    ASSERT_TRUE(GlazingEnds());
    Step(60);
    EXPECT_NEAR(GlazeAlpha(eclair, sugar ? "сахар" : "шоколад"), 1, 1e-4) << state;
    EXPECT_EQ(GlazeAlpha(eclair, sugar ? "шоколад" : "сахар"), 0) << state;
  }
  for (int eclair = 1; eclair <= 3; ++eclair) {
    const bool sugar = GetParam().glazes[static_cast<std::size_t>(eclair - 1)] == Decoration::sugar;
    EXPECT_NEAR(GlazeAlpha(eclair, sugar ? "сахар" : "шоколад"), 1, 1e-4) << eclair;
    EXPECT_EQ(GlazeAlpha(eclair, sugar ? "шоколад" : "сахар"), 0) << eclair;
  }
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, GlazeNumbering,
    ::testing::Values(GlazeOrder{"SugarChocolateSugar",
                                 {Decoration::sugar, Decoration::shocolate, Decoration::sugar}},
                      GlazeOrder{"ChocolateTwiceThenSugar",
                                 {Decoration::shocolate, Decoration::shocolate, Decoration::sugar}}),
    [](const auto& info) { return std::string(info.param.label); });

// A choice while a glazing runs is ignored, whichever bowl; the end of the
// animation lets the next tap glaze the second eclair. Other objects do nothing.
TEST_F(EklerDecorationTest, ATapDuringAGlazingIsIgnored) {
  TapBowl(kSugarBowl);
  Step(10);
  TapBowl(kChocolateBowl);
  EXPECT_EQ(Scene().action, 2);
  EXPECT_EQ(Scene().glaze, Decoration::sugar);
  EXPECT_TRUE(Animator(kChocolateBowl).current_state_info().is_name("idle"));
  Find(kSugarBowl).get_component<EventSoundController>()->EndGlaze();
  EXPECT_TRUE(IsGlaze());
  Scene().OnTouchStarted({.finger_id = 0, .position = {}, .picked = Find("эклер 2").ref(), .over_ui = false});
  EXPECT_EQ(Scene().action, 2) << "an eclair is no bowl";
  TapBowl(kChocolateBowl);
  EXPECT_EQ(Scene().action, 3);
  EXPECT_TRUE(Animator(kChocolateBowl).current_state_info().is_name("shoco_2"));
}

// The decorations come out on the frame after the third glazing animation's
// end, not at the third tap; the bowls go and the sliding panel follows after the
// scene's set time. A later choice does nothing.
TEST_F(EklerDecorationTest, TheDecorationsComeAfterTheThirdGlazingEnds) {
  auto& sugar_bowl = Find(kSugarBowl);
  auto& chocolate_bowl = Find(kChocolateBowl);
  for (const char* bowl : {kSugarBowl, kChocolateBowl}) {
    TapBowl(bowl);
    ASSERT_TRUE(GlazingEnds());
  }
  TapBowl(kSugarBowl);
  EXPECT_EQ(Scene().action, EklerDecoration::kAllGlazed);
  Step(60);
  EXPECT_FALSE(DecorationsShown()) << "the third bowl still pours";
  ASSERT_TRUE(GlazingEnds());
  EXPECT_FALSE(DecorationsShown()) << "the frame's updates ran before its animation event";
  Step();
  EXPECT_TRUE(DecorationsShown());
  EXPECT_EQ(Scene().action, EklerDecoration::kDecorated);
  EXPECT_FALSE(sugar_bowl.active_self());
  EXPECT_FALSE(chocolate_bowl.active_self());
  auto& panel = *Find("BannerPanel").get_component<engine::ui::RectTransform>();
  const float hidden = panel.anchored_position().y;
  Step(150);
  EXPECT_EQ(panel.anchored_position().y, hidden) << "the panel waits the scene's seconds";
  ASSERT_TRUE(engine_.step_until([&] { return panel.anchored_position().y < -129.9F; }, 120));
  Scene().OnTouchStarted({.finger_id = 0, .position = {}, .picked = sugar_bowl.ref(), .over_ui = false});
  EXPECT_EQ(Scene().action, EklerDecoration::kDecorated);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The two opening lines follow each other instead of sounding together.
TEST_F(EklerDecorationTest, TheHandOverLineFollowsTheGlazingLine) {
  EXPECT_TRUE(Effect("qz-95"));
  EXPECT_FALSE(Effect("qz-63"));
  ASSERT_TRUE(engine_.step_until([] { return !Effect("qz-95"); }, kLong));
  Step();
  EXPECT_TRUE(Effect("qz-63"));
}

// Each tap on the plate flies the next decoration onto the eclairs on the
// dish, inside the dish that goes to the eating scene: the middles first,
// then the ends, then the starts of the two eclairs' spots.
TEST_F(EklerDecorationTest, TheDecorationsGoIntoTheCarriedDish) {
  struct Landing {
    const char* item;
    const char* start;
    const char* end;
    float along;  // 0 at the start spot, 1 at the end spot
  };
  const Landing landings[] = {{"вишня 1", "точка 2 начало", "точка 2 конец", 0.5F},
                              {"звезда 1", "точка 3 начало", "точка 3 конец", 0.5F},
                              {"клубника 1", "точка 2 начало", "точка 2 конец", 1},
                              {"вишня 2", "точка 3 начало", "точка 3 конец", 1},
                              {"звезда 2", "точка 2 начало", "точка 2 конец", 0},
                              {"клубника 2", "точка 3 начало", "точка 3 конец", 0}};
  ToTheDecorations();
  auto& dish = Find("тарелка").transform();
  for (const Landing& landing : landings) {
    Tap(Find("посыпка").transform().position());
    EXPECT_EQ(Find(landing.item).transform().parent(), &dish) << landing.item;
  }
  Step(40);
  for (const Landing& landing : landings) {
    const auto start = Find(landing.start).transform().position();
    const auto end = Find(landing.end).transform().position();
    const auto expected = start + (end - start) * landing.along;
    const auto at = Find(landing.item).transform().position();
    EXPECT_NEAR(at.x, expected.x, 1e-3) << landing.item;
    EXPECT_NEAR(at.y, expected.y, 1e-3) << landing.item;
  }
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The finishing control carries the dish root to the eating scene, which
// finds the eclair and the dish inside it.
TEST_F(EklerDecorationTest, TheDishGoesToTheEatingScene) {
  EatingController::Statics().ekler = false;
  ToTheDecorations();
  Tap(Find("посыпка").transform().position());
  DragIngridientInEkler::instance()->nextscene();
  EXPECT_TRUE(EatingController::Statics().ekler);
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Eating" && !Switching(); }, kLong));
  auto& eating = *Find("EatingController").get_component<EatingController>();
  ASSERT_TRUE(eating.DontDest);
  ASSERT_TRUE(eating.FullDontDest);
  EXPECT_EQ(eating.FullDontDest->name(), "тарелка");
  EXPECT_EQ(eating.FullDontDest->transform().parent(), &Find(DragIngridientInEkler::kDish).transform());
  EXPECT_NE(eating.FullDontDest->transform().find("вишня 1"), nullptr) << "the decoration came along";
  EXPECT_NEAR(eating.FullDontDest->transform().local_scale().x, 0.05F, 1e-4);
  EXPECT_FALSE(log_.contains(engine::LogLevel::Warning, EatingController::kNoDishWarning));
  EXPECT_EQ(Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// A scene authored with fewer eclairs than glazes says so once, naming the
// scene and the list, and takes no choice rather than index past the list.
TEST_F(ClassicTest, AShortEclairListIsReportedAndNoGlazeIsChosen) {
  auto& scene = engine_.create_object("EklerDecoration");
  auto& decoration = scene.add_component<EklerDecoration>();
  auto& bowl = engine_.create_object("bowl");
  bowl.set_tag("sugar");
  Step(2);
  EXPECT_TRUE(
      log_.contains(engine::LogLevel::Error, "EklerDecoration: the list Ekler holds 0 entries, 3 needed"));
  decoration.OnTouchStarted({.finger_id = 0, .position = {}, .picked = bowl.ref(), .over_ui = false});
  EXPECT_EQ(decoration.action, 1);
  EXPECT_TRUE(EklerDecoration::Statics().IsGlaze);
}

}  // namespace
}  // namespace classic_testing
