/*
 * Checks the hub from its opening to its end: where each stored progress resumes, how voice lines
 * hand over to tappable ingredients, and how the scene is left. Most tests store a progress, open
 * the hub, step the clock around an expected moment, then look at voices, flags, parents and
 * preferences. The times follow from the fixture's clips, one second for each voice line. The
 * later tests call the hub, the table or single ingredients directly instead of playing up to
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "hub_fixture.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace {

using Burrito::testing::HubTest;
using KWO::StreamGroup;

// One stored progress and what the hub must show shortly after opening. The flags build on each
// other: a later progress keeps the finished steps of the earlier ones.
struct Resume {
  const char* stored;  // "" absent, "text" a string value, else the integer
  const char* first_line;
  bool tortilla_on_plate;
  bool sauce_grown;
  bool beans_placed;
  bool corn_bowl_shown;  // the cob hidden
  bool vegetables_shown;
  bool meat_bowl_shown;
};

// Compares each axis with a tolerance of 0.001, since moved objects reach their places through
// float arithmetic.
bool Near(engine::Vector3 a, engine::Vector3 b) {
  return std::abs(a.x - b.x) < 1e-3F && std::abs(a.y - b.y) < 1e-3F && std::abs(a.z - b.z) < 1e-3F;
}

// GoogleTest finds this by its name and the parameter's type, and prints the stored value for a
// failing case instead of raw bytes.
void PrintTo(const Resume& resume, std::ostream* out) { *out << '"' << resume.stored << '"'; }

class HubResume : public HubTest, public ::testing::WithParamInterface<Resume> {};

TEST_P(HubResume, PlacesTheFinishedStepsAndStartsTheNextPart) {
  const Resume& c = GetParam();
  const std::string stored = c.stored;
  if (stored == "text") {
    // Puts text under a key that normally holds a number; the hub must then start afresh.
    engine_.prefs().set_string(Cooking::kProgressKey, "six");
  } else if (!stored.empty()) {
    Store(std::stoi(stored));
  }
  Open();
  Run(0.4);
  EXPECT_TRUE(Playing(c.first_line, StreamGroup::FX)) << c.first_line;
  EXPECT_EQ(Near(stack.tortillias[0]->transform().position(), table.platePosition->position()), c.tortilla_on_plate);
  // The sauce counts as poured once its scale is clearly above the 1 it starts with.
  EXPECT_EQ(bottle.sauce->transform().local_scale().x > 1.1F, c.sauce_grown);
  EXPECT_EQ(beans.corns[0]->parent() == &filling.transform(), c.beans_placed);
  EXPECT_EQ(corn.object().active_self(), c.corn_bowl_shown);
  EXPECT_EQ(cob.object().active_self(), !c.corn_bowl_shown);
  EXPECT_EQ(vegetables.object().active_self(), c.vegetables_shown);
  EXPECT_EQ(meatBowl.object().active_self(), c.meat_bowl_shown);
  // Less than half a second has passed and the first line still plays, so neither ingredient may
  // take taps yet.
  EXPECT_FALSE(stack.executable);
  EXPECT_FALSE(bottle.executable);
}

// Progress 1 still starts from the first line; 2 is the first value that puts the tortilla on the
// plate. Values outside the known range are covered as well: 7 behaves like 6, while 0, -3 and
// text behave like an absent key.
INSTANTIATE_TEST_SUITE_P(
    Stored, HubResume,
    ::testing::Values(Resume{"", "br-qz-108", false, false, false, false, false, false},
                      Resume{"1", "br-qz-108", false, false, false, false, false, false},
                      Resume{"2", "jy-49", true, false, false, false, false, false},
                      Resume{"3", "jy-51", true, true, false, false, false, false},
                      Resume{"4", "br-qz-118", true, true, true, true, false, false},
                      Resume{"5", "br-qz-122", true, true, true, true, true, false},
                      Resume{"6", "br-qz-148", true, true, true, true, true, true},
                      Resume{"7", "br-qz-148", true, true, true, true, true, true},
                      Resume{"0", "br-qz-108", false, false, false, false, false, false},
                      Resume{"-3", "br-qz-108", false, false, false, false, false, false},
                      Resume{"text", "br-qz-108", false, false, false, false, false, false}));

TEST_F(HubTest, TheFreshChainActivatesEachIngredientAtItsLine) {
  Open();
  EXPECT_TRUE(Playing("br-qz-108", StreamGroup::FX));
  // Each step of 1 s crosses into the next line: the second plays at 1.05 s, and at 2.05 s the
  // third plays with the stack ready to be tapped.
  Run(1);
  EXPECT_TRUE(Playing("jy-48", StreamGroup::FX));
  EXPECT_FALSE(stack.executable);
  Run(1);
  EXPECT_TRUE(Playing("br-qz-109", StreamGroup::FX));
  EXPECT_TRUE(stack.executable);
  Tap(stack);
  EXPECT_EQ(engine_.prefs().get_int(Cooking::kProgressKey), 1);
  // An accepted tap disarms the stack, so a second one cannot move another tortilla.
  EXPECT_FALSE(stack.executable);
  Run(0.3);
  EXPECT_TRUE(Playing("jy-49", StreamGroup::FX));
  Run(1);
  EXPECT_TRUE(bottle.executable);
}

TEST_F(HubTest, ATapBeforeActivationOnlyStopsTheTutorialAndATapOnAPlainObjectIsIgnored) {
  int stops = 0;
  Cooking::IngredientControllerBase::OnStopTutorial() += [&stops] { ++stops; };
  Open();
  Tap(bottle);
  Run(3);
  // The early tap is counted by the tutorial event but leaves nothing behind: even 3 s later no
  // progress has been saved.
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(engine_.prefs().has_key(Cooking::kProgressKey));
  TouchSystem::TapManagerBase::OnObjectSimpleTap().Invoke(Burrito::testing::RefOf(filling));
  EXPECT_EQ(stops, 1);
}

TEST_F(HubTest, TheBottlePoursForSevenAndAQuarterSecondsBeforeTheBeans) {
  Store(2);
  Open();
  Run(1.15);
  ASSERT_TRUE(bottle.executable);
  Tap(bottle);
  // The tap itself saves nothing, so a hub reopened at this moment would resume at the bottle.
  EXPECT_EQ(engine_.prefs().get_int(Cooking::kProgressKey), 2);
  Run(4);
  EXPECT_TRUE(Playing("PouringSauce", StreamGroup::FX));
  // The checks at 7.2 and 7.3 s after the tap enclose the handover at 7.25 s.
  Run(3.2);
  EXPECT_FALSE(Playing("PouringSauce", StreamGroup::FX));
  EXPECT_FALSE(Playing("jy-51", StreamGroup::FX));
  Run(0.1);
  EXPECT_TRUE(Playing("jy-51", StreamGroup::FX));
  // The bottle is back at its starting place, but the cap stays on its resting point.
  EXPECT_TRUE(Near(bottle.transform().position(), {1, 0, 0}));
  EXPECT_EQ(bottle.cap->transform().parent(), bottle.capOffPosition.get());
}

TEST_F(HubTest, TheTinHandsOnToTheBeansInTheFrameTheyStartToJump) {
  Store(3);
  Open();
  Run(1.2);
  ASSERT_TRUE(tin.executable);
  Tap(tin);
  // At 2.15 s the beans are still in their bowl and the line is silent; by 2.3 s both have changed
  // together. The beans themselves cannot be tapped yet.
  Run(2.15);
  EXPECT_NE(beans.corns[0]->parent(), &filling.transform());
  EXPECT_FALSE(Playing("br-qz-114", StreamGroup::FX));
  Run(0.15);
  EXPECT_EQ(beans.corns[0]->parent(), &filling.transform());
  EXPECT_TRUE(Playing("br-qz-114", StreamGroup::FX));
  EXPECT_FALSE(beans.executable);
}

TEST_F(HubTest, TheMeatLinesFollowOneAnotherWithAFifthOfASecondBetween) {
  Store(5);
  Open();
  Run(1.4);
  ASSERT_TRUE(vegetables.executable);
  Tap(vegetables);
  const std::vector<std::string> lines{"br-qz-123", "jy-53", "br-qz-124", "jy-54", "br-qz-125"};
  std::map<std::string, double> started;
  // 140 frames of 0.05 s cover 7 s, enough for five lines whose starts are 1.2 s apart. Only the
  // first sighting of a line is recorded, as its start.
  for (int frame = 0; frame < 140; ++frame) {
    for (const std::string& line : lines) {
      if (!started.contains(line) && Playing(line, StreamGroup::FX)) started[line] = Now();
    }
    Run(0.05);
  }
  // Needed before the loop: reading a missing line through the map would insert a start time of 0.
  ASSERT_EQ(started.size(), lines.size());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // One second of voice plus the 0.2 s pause; the tolerance is slightly more than one 0.05 s
    // frame, the precision of the sampling.
    EXPECT_NEAR(started[lines[i]] - started[lines[i - 1]], 1.2, 0.06) << lines[i];
  }
}

TEST_F(HubTest, TheEndClearsTheProgressSetsTheCookedFlagAndGoesToTheMap) {
  Store(6);
  Open();
  hub.EndScene();
  EXPECT_FALSE(engine_.prefs().has_key(Cooking::kProgressKey));
  EXPECT_EQ(engine_.prefs().get_int(Cooking::kCookedKey), 1);
  EXPECT_TRUE(KWO::SceneLoaderBase::IsLoadingLevel());
}

}  // namespace

namespace {

TEST_F(HubTest, StartingSetsTheTimeScaleAndLoopsBothCharactersIdle) {
  // A slowed clock left over from elsewhere must not carry into the hub.
  engine_.time().set_time_scale(0.5F);
  Open();
  Run(0.05);
  EXPECT_FLOAT_EQ(engine_.time().time_scale(), 1);
  EXPECT_EQ(TrackAnimation(mascot, 0), "Idle2");
  EXPECT_EQ(TrackAnimation(father, 0), "Idle2");
  EXPECT_EQ(Cooking::CookingController::Instance().get(), &hub);
  EXPECT_EQ(Cooking::TortillaCooking::Instance().get(), &table);
}

TEST_F(HubTest, ThePhasesActivateTheTableIngredientsInOrderThenReportAnUnknownOne) {
  Open();
  // Seven calls cover the six ingredients and one more known phase; the eighth is the first one
  // reported as unknown. Activating an ingredient does not disarm the earlier ones, so all six are
  // ready at the end.
  for (int phase = 0; phase < 7; ++phase) table.NextPhase();
  EXPECT_TRUE(stack.executable);
  EXPECT_TRUE(bottle.executable);
  EXPECT_TRUE(tin.executable);
  EXPECT_TRUE(cob.executable);
  EXPECT_TRUE(meat.executable);
  EXPECT_TRUE(peper.executable);
  EXPECT_TRUE(log_.contains("chilli"));
  EXPECT_FALSE(log_.contains("Unknown phase"));
  table.NextPhase();
  EXPECT_TRUE(log_.contains("Unknown phase"));
}

TEST_F(HubTest, TheCobSwitchesToTheCornSceneOnceAndTheStackSpendsTapsPastItsLastTortilla) {
  Open();
  cob.Activate();
  Tap(cob);
  EXPECT_FALSE(cob.executable);
  EXPECT_TRUE(KWO::SceneLoaderBase::IsLoadingLevel());
  // Index 2 is the last of the three tortillas. The tap moves the index to 3, yet the stack stays
  // armed and no progress is saved, unlike a tap on the first tortilla.
  stack.currentIndex = 2;
  stack.Activate();
  Tap(stack);
  EXPECT_EQ(stack.currentIndex, 3);
  EXPECT_TRUE(stack.executable);
  EXPECT_FALSE(engine_.prefs().has_key(Cooking::kProgressKey));
}

TEST_F(HubTest, CookingTheBurritosAtOnceCoversTheScreenThenStartsTheLastPart) {
  Open();
  hub.CookBurritos();
  // The bowl must not appear before the transition has covered the screen, or the player would see
  // the objects being swapped.
  EXPECT_FALSE(meatBowl.object().active_self());
  RunTransition();
  EXPECT_TRUE(meatBowl.object().active_self());
  EXPECT_TRUE(foldingObject.active_self());
  // Unlike a hub resumed at progress 6, this way into the last part leaves the vegetable bowl
  // hidden.
  EXPECT_FALSE(vegetables.object().active_self());
}

}  // namespace
