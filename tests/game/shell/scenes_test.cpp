/*
 * Pins the numbers and names of the scene enum, then checks the facade that turns enum values into
 * switches by scene name. The loader beneath it runs one transition at a time and answers a second
 * request with the running one. Scene changes come back as pairs of enum values, and the facade
 * listens to the engine only while it has subscribers. A scene without an enum value, such as the
 * boot scene, is reported as None.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/scenes/scenes.hpp"
#include "service/core/scenes/transition_handler.hpp"
#include "shell_fixture.hpp"

namespace KWO::testing {
namespace {

TEST(ScenesTest, EveryNamedValueHasItsNumberAndRoundTrips) {
  const std::vector<std::pair<int, std::string>> table = {
      {0, "None"},        {1, "MainMenu"},          {2, "CookBook"},         {3, "Blin"},
      {4, "Blin_Bake"},   {5, "Blin_Decor"},        {6, "Keks"},             {7, "Keks_Bake"},
      {8, "Keks_Decor"},  {9, "Tort_Bake"},         {10, "Tort"},            {11, "Tort_Decor"},
      {12, "Egg"},        {13, "Egg_Decor"},        {14, "Eating"},          {15, "Ekler"},
      {16, "EklerDecoration"}, {17, "Biscuit"},     {18, "BiscuitOven"},     {19, "BiscuitDecoration"},
      {20, "IceCream"},   {21, "NewJam"},           {22, "NewJamStove"},     {23, "NewJamInBank"},
      {24, "RateMeScene"}, {25, "HomeADSBox"},      {28, "PizzaIntro"},      {29, "PizzaCooking"},
      {30, "PizzaEating"}, {31, "Map"},             {32, "Roles"},           {33, "Dragon"},
      {34, "SlicingVegetables"}, {35, "MeatCooking"}, {36, "CornCleaning"},  {37, "CookingScene"},
      {38, "Sunsgrita"}};
  // The numbers skip 26 and 27, so values 0 to 38 make 37 rows. Adding a value to the enum without
  // a row here fails this check.
  ASSERT_EQ(engine::enum_values<Scenes>().size(), table.size());
  for (const auto& [value, name] : table) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SceneName(static_cast<Scenes>(value)), name);
    EXPECT_EQ(ParseScene(name), static_cast<Scenes>(value));
  }
}

TEST(ScenesTest, ReservedValuesPrintAsNumbersAndOnlyNamesParse) {
  EXPECT_EQ(SceneName(static_cast<Scenes>(26)), "26");
  EXPECT_EQ(SceneName(static_cast<Scenes>(27)), "27");
  EXPECT_EQ(ParseScene("map"), Scenes::Map);
  EXPECT_EQ(ParseScene("MAINMENU"), Scenes::MainMenu);
  // Case is ignored, but nothing else is forgiven: digits, surrounding spaces and real scenes
  // outside the enum give None, so None also stands for a failed parse.
  for (const char* text : {"", "InitScene", "31", "26", "Map ", " Map", "Nowhere"}) {
    EXPECT_EQ(ParseScene(text), Scenes::None) << '"' << text << '"';
  }
}

class SceneFacadeTest : public ShellTest {
 protected:
  // Builds a new delegate at each call. They share the key `this`, which lets a later `-=` remove
  // one that an earlier call added.
  OnSceneLoadedDelegate Recorder() {
    return OnSceneLoadedDelegate::bind(PermanentOwner(), [this](Scenes from, Scenes to) { changes_.emplace_back(from, to); },
                                       this);
  }
  std::vector<std::pair<Scenes, Scenes>> changes_;
};

TEST_F(SceneFacadeTest, CurrentSceneOfTheBootSceneIsNoneAndOfTheMapIsMap) {
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
  Load("Map");
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Map);
}

TEST_F(SceneFacadeTest, SwitchesByTheValuesNameWithTheGivenOrSettingsFade) {
  // The handle can be inspected before a frame has run, so target and fade are settled by the call
  // itself.
  const TransitionPtr quick = SceneLoader::SwitchToScene(Scenes::Tort, 0.25F);
  ASSERT_NE(quick, nullptr);
  EXPECT_EQ(quick->target_scene, "Tort");
  EXPECT_FLOAT_EQ(quick->fade_in_duration, 0.25F);
  int obscured = 0;
  SceneLoaderBase::SubscribeScreenObscured(WithToken<void()>(this, [&] { ++obscured; }));
  int darkening = 0;
  // Counts frames until the screen is dark. 0.25 s is two and a half frames, so the third one
  // finishes it; the cap of 50 ends the loop if the event never comes.
  while (obscured == 0 && darkening < 50) {
    Step();
    ++darkening;
  }
  EXPECT_EQ(darkening, 3);  // starts next frame: 0.25 s at 0.1 s a frame
  RunTransition();
  EXPECT_EQ(Active(), "Tort");
  // A negative fade means none was given, and the settings' 0.5 s is used.
  const TransitionPtr settled = SceneLoader::SwitchToScene(Scenes::Map, -1, engine::LoadSceneMode::Additive);
  EXPECT_EQ(settled->target_scene, "Map");
  EXPECT_FLOAT_EQ(settled->fade_in_duration, 0.5F);
}

TEST_F(SceneFacadeTest, TheTransitionMethodFormGoesThroughTheBase) {
  // With the method None the fade-in is 0, whatever the 3 passed along with it.
  const TransitionPtr instant = SceneLoader::SwitchToScene(Scenes::Map, TransitionMethod::None, 3.F);
  ASSERT_NE(instant, nullptr);
  EXPECT_EQ(instant->target_scene, "Map");
  EXPECT_FLOAT_EQ(instant->fade_in_duration, 0.F);
}

TEST_F(SceneFacadeTest, ARefusedSwitchReturnsTheRunningTransition) {
  const TransitionPtr running = SceneLoader::SwitchToScene(Scenes::Map);
  EXPECT_EQ(SceneLoader::SwitchToScene(Scenes::Tort), running);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "There is still a transition to the scene"));
  // The refused target is dropped, not queued: the running transition still ends in Map.
  RunTransition();
  EXPECT_EQ(Active(), "Map");
}

TEST_F(SceneFacadeTest, NoneIsPassedOnAndRefusedByTheLoader) {
  // Nothing was running, so there is no transition to hand back, unlike a switch refused because
  // of a running one.
  EXPECT_EQ(SceneLoader::SwitchToScene(Scenes::None), nullptr);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Switch to Null scene is impossible!"));
}

TEST_F(SceneFacadeTest, SceneChangesAreReportedOnlyWhileAHandlerIsSubscribed) {
  EXPECT_FALSE(SceneLoader::IsListeningToEngine());
  Load("Map");
  EXPECT_TRUE(changes_.empty());

  SceneLoader::OnSceneLoaded() += Recorder();
  // The same key twice is kept as two subscriptions, so each change is recorded twice.
  SceneLoader::OnSceneLoaded() += Recorder();
  EXPECT_TRUE(SceneLoader::IsListeningToEngine());
  Load("Tort");
  using Change = std::pair<Scenes, Scenes>;
  // Map was loaded before anyone subscribed, yet it is reported as the scene being left.
  EXPECT_THAT(changes_, ::testing::ElementsAre(Change{Scenes::Map, Scenes::Tort}, Change{Scenes::Map, Scenes::Tort}));

  // Takes away one of the two subscriptions. The next load adds a single record, 2 + 1 = 3, and
  // the facade keeps listening.
  SceneLoader::OnSceneLoaded() -= Recorder();
  EXPECT_TRUE(SceneLoader::IsListeningToEngine());
  Load("InitScene");
  EXPECT_EQ(changes_.size(), 3u);
  EXPECT_EQ(changes_.back(), (Change{Scenes::Tort, Scenes::None}));

  // With the last handler gone the facade stops listening, and the load of Map leaves the count at
  // 3.
  SceneLoader::OnSceneLoaded() -= Recorder();
  EXPECT_FALSE(SceneLoader::IsListeningToEngine());
  Load("Map");
  EXPECT_EQ(changes_.size(), 3u);
}

}  // namespace
}  // namespace KWO::testing
