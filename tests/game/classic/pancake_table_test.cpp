/*
 * Plays the pancake table scene from the pan to the hand-over to Eating, checking the choice of
 * filling, the topping, the effect of muting and what is carried across. The fixture loads
 * Blin_Decor and its helpers build on one another: OnThePlate opens the filling choice, and Rolled
 * goes on from there until the honey bottle exists. The tests then tap or call the components
 * directly, and step the engine up to a limit until a flag or scene changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/lines/get_color.hpp"
#include "game/classic/pancake_table/get_sirop.hpp"
#include "game/classic/pancake_table/stolblin.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace classic_testing {
namespace {

using engine::Vector3;

class PancakeTableTest : public ClassicTest {
 protected:
  PancakeTableTest() {
    Load("Blin_Decor");
    table_ = Find("stolblin").get_component<stolblin>();
  }
  Vector3 At(const std::string& name) { return Find(name).transform().position(); }
  bool Voice(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE); }
  // Returns void because ASSERT_TRUE compiles only in such a function. The wait ends when
  // activdobavka goes up, the flag that the first plate hit lowers again.
  void OnThePlate() {
    Tap(At("сковорода"));
    ASSERT_TRUE(engine_.step_until([&] { return table_->activdobavka; }, 400));
  }
  // Takes the banana filling, waits for nextskinblin before tapping the pancake, and is done once
  // an object named "мед" can be found, so a test may tap the bottles straight away.
  void Rolled() {
    OnThePlate();
    Tap(At("тарелка с бананом"));
    ASSERT_TRUE(engine_.step_until([&] { return table_->nextskinblin; }, 600));
    Tap(At("блин"));
    ASSERT_TRUE(engine_.step_until([&] { return engine_.find("мед") != nullptr; }, 600));
  }
  // Not owned: it points into the loaded scene, so the tests use it only before the switch to
  // Eating has run.
  stolblin* table_ = nullptr;
};

// Any press while the filling choice is open asks for a filling; only the
// first plate hit counts.
TEST_F(PancakeTableTest, TheFillingChoiceTakesTheFirstPlateOnly) {
  OnThePlate();
  Tap({8, -4.5F, 0});  // the bare table: no collider, nothing said
  EXPECT_FALSE(Voice("qz-17"));
  Tap(At("сковорода"));
  EXPECT_TRUE(Voice("qz-17")) << "a press on anything that is hit";
  EXPECT_TRUE(table_->activdobavka);
  Tap(At("тарелка с малиной"));
  EXPECT_EQ(table_->dobavka, "malina");
  EXPECT_FALSE(table_->activdobavka);
  Tap(At("тарелка с бананом"));
  EXPECT_EQ(table_->dobavka, "malina");
}

// Only the first bottle counts; the bottles then take no taps.
TEST_F(PancakeTableTest, TheFirstToppingOnly) {
  Rolled();
  auto* topping = Find("GetSirop").get_component<GetSirop>();
  Tap(At("мед"));
  EXPECT_EQ(topping->sirop, "med");
  EXPECT_TRUE(GetColor::razreshitnalivat());
  ASSERT_TRUE(engine_.step_until([&] { return !topping->stopsound; }, 600));
  Tap(At("ваниль"));
  EXPECT_EQ(topping->sirop, "med");
}

// With effects muted the filling's 2 s stay and the second next press hands over at once.
TEST_F(PancakeTableTest, MutedTheFillingWaitsAndTheHandOverIsImmediate) {
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
  OnThePlate();
  Tap(At("тарелка с бананом"));
  // Read straight after the tap, so the 2.0 s below runs from the choice, with 0.05 s of slack.
  const double chosen = Now();
  ASSERT_TRUE(engine_.step_until([&] { return table_->nextskinblin; }, 400));
  EXPECT_NEAR(Now() - chosen, 2.0, 0.05);
  EXPECT_FALSE(Voice("qz-18"));
  Tap(At("блин"));
  ASSERT_TRUE(engine_.step_until([&] { return engine_.find("мед") != nullptr; }, 600));
  table_->nextbutton();
  EXPECT_FALSE(GetColor::razreshitnalivat());
  EXPECT_FALSE(Switching());
  table_->nextbutton();
  EXPECT_TRUE(Switching());
  EXPECT_TRUE(EatingController::Statics().blin);
  EXPECT_TRUE(stolblin::dest());
  table_->nextbutton();  // a third press does nothing
  EXPECT_EQ(table_->clickarrow, 3);
  // Active() alone could name the new scene while the switch is still running, so both are
  // awaited; the error count then covers the third press too.
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Eating" && !Switching(); }, 600));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The hand-over carries the dish tagged "DontDestroy" and nothing else.
TEST_F(PancakeTableTest, OnlyTheDishIsCarried) {
  Rolled();
  // Lists parentless objects only, so a carried dish would add one name, not one for each part.
  // The lists are compared whole, so an extra, lost or renamed root shows.
  const auto persistent_roots = [&] {
    std::vector<std::string> names;
    engine_.for_each_object([&](engine::SceneObject& object) {
      if (!object.transform().parent() && object.scene().name() == engine_.persistent_scene().name()) {
        names.push_back(object.name());
      }
    });
    return names;
  };
  const auto before = persistent_roots();
  table_->nextbutton();
  table_->nextbutton();
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Eating" && !Switching(); }, 900));
  auto* eating = Find("EatingController").get_component<EatingController>();
  // Fatal, because the next line dereferences DontDest.
  ASSERT_TRUE(eating->DontDest);
  for (const char* part : {"блин1", "блин21", "блин22"}) EXPECT_TRUE(eating->DontDest->transform().find(part)) << part;
  EXPECT_EQ(persistent_roots(), before) << "the dish left the persistent scene for the plate; nothing else came";
  EXPECT_FALSE(engine_.find("SiropHolder"));
}

}  // namespace
}  // namespace classic_testing

namespace classic_testing {
namespace {

// Each held stroke over the rolled pancake fills one particle line in the topping's colour.
TEST_F(PancakeTableTest, ParticleToppingStrokesMakeOneLineEach) {
  Rolled();
  auto* topping = Find("GetSirop").get_component<GetSirop>();
  // Green is 0 here, which is what the colour check halfway along the line looks for.
  topping->siropColor = {255, 0, 255, 255};
  const auto top = At("блин2");
  for (int stroke = 0; stroke < 2; ++stroke) {
    // Each stroke calls addsirop after the press, the move and the release. The first two give the
    // 2 points expected and the release adds none; a second stroke that went on with the old line
    // would show 4.
    input_.press(Screen(top + Vector3{-0.4F, 0, 0}));
    Step();
    topping->addsirop();
    input_.move(Screen(top + Vector3{0.4F, 0.1F, 0}));
    Step();
    topping->addsirop();
    input_.release(Screen(top + Vector3{0.4F, 0.1F, 0}));
    Step();
    topping->addsirop();
    ASSERT_TRUE(topping->newListParticle);
    EXPECT_EQ(topping->newListParticle->pointVector3.size(), 2u) << stroke;
    EXPECT_FLOAT_EQ(topping->newListParticle->m_ColorLine.Evaluate(0.5F).g, 0) << stroke;
  }
  EXPECT_EQ(Find("блин2").transform().child_count(), 2u);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace classic_testing
