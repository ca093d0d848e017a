/*
 * Checks when the rating dialog is offered between scenes and how its stars, attention hand and
 * button respond. Tests either question an offer object directly or register it with the scene
 * loader and run whole transitions through the dialog's scene. The star tests build the row and
 * the hand in code; a touch on one star then travels through the shared tapOn event to the hand's
 * controller, while the star's neighbours change their images too. Platform, network and stored
 * preferences come from the test's engine, so a test sets them before the call that reads them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/animator/animator.hpp"
#include "engine/animator/animator_controller.hpp"
#include "engine/app/application_facts.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/rate_me/rate_me_offer.hpp"
#include "game/shell/rate_me/rate_me_star.hpp"
#include "game/shell/rate_me/rate_me_star_animator_controller.hpp"
#include "game/shell/rate_me/show_rate.hpp"
#include "service/content/rate_me/rate_me_events.hpp"
#include "service/content/rate_me/rate_me_module.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

using ::testing::ElementsAre;
using RateMePlugin::RateMeModule;
using RateMePlugin::RateMeOffer;
using RateMePlugin::RateMeStar;

// The shell's scenes on the Android profile, online, with only the offers a
// test adds.
class GameRateMeTest : public ShellTest {
 protected:
  // The base fixture has already booted the engine when these facts change, so one frame passes
  // before a test looks at their effect.
  GameRateMeTest() {
    engine_.facts().set_platform(engine::Platform::Android);
    engine_.facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
    Step();
  }
  // Asks for a switch without a fade and runs it out. 300 is a cap in frames, not a wait: stepping
  // stops once no transition runs, which may be in a scene an offer put in between.
  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene, 0);
    RunTransition(300);
  }

  // As a member it lasts for the whole test: it is built after the base has installed the service
  // core and destroyed before the engine.
  SceneOffersLeftOut no_game_offers_;
};

TEST_F(GameRateMeTest, TheOfferFollowsTheDishScenesIntoTheRateMeScene) {
  RateMeOffer offer;
  EXPECT_EQ(offer.OfferScene(), "RateMeScene");
  EXPECT_THAT(offer.ScenesList(),
              ElementsAre("Eating", "CookingScene", "Blin", "Roles", "PizzaCooking", "PizzaEating"));
  EXPECT_EQ(offer.Interval("Map"), 60);
  EXPECT_EQ(offer.priority(), 50);
  EXPECT_FALSE(offer.IsEmpty());
  // The same offer object turns empty after this change, so the platform is read at the call and
  // not kept from construction.
  engine_.facts().set_platform(engine::Platform::LinuxPlayer);
  EXPECT_TRUE(offer.IsEmpty());
}

// Only the first two eligible transitions of a run count; refusals by the
// base leave the counter.
TEST_F(GameRateMeTest, TheCounterCountsEligibleTransitionsOnly) {
  RateMeOffer offer;
  EXPECT_FALSE(offer.CanBeShown("Map"));
  // From here the scene is an eligible one, so the missing network alone explains the refusal, and
  // the counter must stay at 0.
  engine_.facts().set_internet_reachability(engine::InternetReachability::NotReachable);
  EXPECT_FALSE(offer.CanBeShown("PizzaEating"));
  EXPECT_EQ(offer.rate_us_counter, 0);
  engine_.facts().set_internet_reachability(engine::InternetReachability::ViaCarrierDataNetwork);
  EXPECT_TRUE(offer.CanBeShown("PizzaEating"));
  EXPECT_TRUE(offer.CanBeShown("Blin"));
  // The third eligible request is refused but still counted: the counter goes 1, 2, 3 over these
  // calls, and the refusal does not take the last step back.
  EXPECT_FALSE(offer.CanBeShown("PizzaEating"));
  EXPECT_EQ(offer.rate_us_counter, 3);
}

TEST_F(GameRateMeTest, StoredLimitsRefuseWithoutCounting) {
  // Two stored declines are enough to refuse a scene that passes with fresh preferences. The limit
  // is stored before the offer is built.
  engine_.prefs().set_int(RateMeModule::prefNegativeCountKey, 2);
  RateMeOffer offer;
  EXPECT_FALSE(offer.CanBeShown("PizzaEating"));
  EXPECT_EQ(offer.rate_us_counter, 0);
}

// Leaving a dish scene goes through the rate-me scene; the dialog's end
// continues to the requested target. Two declines later the run shows no
// dialog any more.
TEST_F(GameRateMeTest, LeavingADishShowsTheDialogThenGoesOnAndTheThirdTimeNothingShows) {
  // The test keeps its own pointer, since it reads the counter after the loader has been given the
  // offer.
  auto offer = std::make_shared<RateMeOffer>();
  SceneLoaderBase::AddOffer(offer);
  GoTo("Map");
  GoTo("Blin");
  EXPECT_EQ(Active(), "Blin") << "leaving the map never shows it";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The request names Map, yet this transition ends in the dialog's scene; the requested target
    // is kept for the transition that follows the close.
    SceneLoaderBase::SwitchToScene("Map", 0);
    RunTransition(300);
    ASSERT_EQ(Active(), "RateMeScene");
    EXPECT_TRUE(RateMeModule::IsVisible());
    // Raising the event stands in for the player closing the dialog. It starts the second
    // transition, which needs its own run to reach Map.
    RateMePlugin::RateMeEvents::Current().OnClose.Invoke();
    RunTransition(300);
    EXPECT_EQ(Active(), "Map");
    // 610 frames of 0.1 s make 61 s, just over the 60 s that Interval gives. With a shorter wait
    // the next round could be refused for the interval instead of testing the counter.
    Step(610);  // past the offer's interval
    GoTo("Blin");
  }
  // Third departure from a dish: the counter reaches 3, no dialog comes up and Map is reached in
  // one transition, so the stored close count stays at 2.
  GoTo("Map");
  EXPECT_EQ(Active(), "Map");
  EXPECT_EQ(offer->rate_us_counter, 3);
  EXPECT_EQ(engine_.prefs().get_int(RateMeModule::prefCloseCountKey), 2);
}

// Five stars under one parent, inactive until Open, and an active hand with its animator and
// controller. The stars at index 3 and 4 are the positive ones.
class RateMeStarsTest : public GameRateMeTest {
 protected:
  RateMeStarsTest() {
    // Counts tapOn events, not touches: a single press on a star raises the event once for each of
    // the five stars.
    RateMeStar::tapOn() += WithToken<void()>(this, [this] { ++taps_; });
    engine::SceneObject& row = engine_.create_object_with_transform<engine::ui::RectTransform>("Stars");
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject& object = engine_.create_object_with_transform<engine::ui::RectTransform>(
          "Star" + std::to_string(i + 1), &row.transform());
      // Inactive while its components and fields are set up, so a star first becomes active in
      // Open, after the module has woken.
      object.set_active(false);
      object.transform().set_local_position({static_cast<float>(i * 200), 0, 0});
      // A tint other than white, so that a pressed star's change to white can be told from a star
      // left alone.
      object.add_component<engine::ui::Image>().set_color({1, 0.5F, 0.5F, 0.5F});
      auto& star = object.add_component<RateMeStar>();
      star.positive = i >= 3;
      star.pressedStarImage = pressed_;
      star.unPressedStarImage = unpressed_;
      stars_.push_back(&star);
    }
    engine::SceneObject& hand = Inactive("AttentionHand");
    animator_ = &hand.add_component<engine::Animator>();
    animator_->controller = Controller();
    controller_ = &hand.add_component<RateMePlugin::RateMeStarAnimatorController>();
    controller_->anim = animator_->ref_as<engine::Animator>();
    // Activated last, when the animator, its controller and the reference to it are all in place.
    hand.set_active(true);
  }
  // The one state has no transitions, so nothing here uses up a trigger, and a test can read Play
  // and Stop back with get_bool.
  static std::shared_ptr<engine::AnimatorController> Controller() {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"Play", "Stop"}) {
      controller->parameters.push_back(
          {.name = name, .hash = engine::Animator::string_to_hash(name), .type = engine::ParameterType::Trigger,
           .default_value = 0});
    }
    engine::AnimatorState state;
    state.name = "Attention";
    state.clip = std::make_shared<engine::AnimationClip>();
    controller->layers.emplace_back().states.push_back(state);
    return controller;
  }
  void Open() {
    RateMeModule::StateOf();  // the dialog's panel wakes the module as it opens
    for (RateMeStar* star : stars_) star->object().set_active(true);
  }

  static std::shared_ptr<engine::Sprite> Sprite() {
    return engine::Sprite::create(engine::Texture::create(2, 2), {0, 0, 2, 2});
  }

  // Both sprites are made the same way but are separate objects, so comparing pointers tells a
  // pressed star from an unpressed one.
  std::shared_ptr<engine::Sprite> pressed_ = Sprite();
  std::shared_ptr<engine::Sprite> unpressed_ = Sprite();
  std::vector<RateMeStar*> stars_;
  engine::Animator* animator_ = nullptr;
  RateMePlugin::RateMeStarAnimatorController* controller_ = nullptr;
  int taps_ = 0;
};

TEST_F(RateMeStarsTest, ATapOnTheFourthStarPressesFourAndStopsTheAttention) {
  Open();
  EXPECT_EQ(taps_, 0) << "opening the dialog raises nothing";
  for (RateMeStar* star : stars_) EXPECT_EQ(star->starImage->sprite(), unpressed_);
  // Sets Play first, so the later check that Play is off shows the tap cleared it.
  controller_->StartPlay();
  engine::ui::PointerEventData press;
  stars_[3]->on_pointer_down(press);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The press was on index 3, so indices 0 to 3 turn pressed and white, while index 4 keeps its
    // sprite and its tint.
    const bool pressed = i <= 3;
    EXPECT_EQ(stars_[i]->starImage->sprite(), pressed ? pressed_ : unpressed_);
    if (pressed) {
      EXPECT_EQ(stars_[i]->starImage->color(), engine::Color::white());
    } else {
      EXPECT_EQ(stars_[i]->starImage->color(), engine::Color(1, 0.5F, 0.5F, 0.5F));
    }
  }
  EXPECT_EQ(taps_, 5);
  EXPECT_TRUE(animator_->get_bool("Stop"));
  EXPECT_FALSE(animator_->get_bool("Play"));
  EXPECT_TRUE(RateMeModule::StateOf().positive) << "the fourth star is positive";
}

TEST_F(RateMeStarsTest, StartPlayResetsStopAndAReopenedDialogRaisesTapOn) {
  Open();
  // Leaves Stop set, so that StartPlay has something to reset.
  controller_->StopPlay();
  controller_->StartPlay();
  EXPECT_TRUE(animator_->get_bool("Play"));
  EXPECT_FALSE(animator_->get_bool("Stop"));
  // The first Open left the count at 0. Switching the stars off and on again raises tapOn once for
  // each star, which gives 5 and makes the listening controller set Stop.
  for (RateMeStar* star : stars_) star->object().set_active(false);
  Open();
  EXPECT_EQ(taps_, 5) << "their first call is behind them";
  EXPECT_TRUE(animator_->get_bool("Stop"));
  controller_->object().set_active(false);
  // Stop is still set from the reopening and has to be cleared before the next event; otherwise
  // the last check could not tell an old Stop from a new one.
  controller_->StartPlay();
  stars_[0]->CheckIfActive(false, 0);
  EXPECT_EQ(taps_, 6);
  EXPECT_FALSE(animator_->get_bool("Stop")) << "a disabled controller no longer listens";
}

TEST_F(GameRateMeTest, ShowRateAnswersWhatTheModuleAllows) {
  engine::SceneObject& object = Inactive("RateButton");
  auto& show = object.add_component<RateMePlugin::showRate>();
  object.set_active(true);
  EXPECT_FALSE(show.Show()) << "the shell's fixture has no resource canvas";
  // Both calls to Show answer false. The logged error shows that the Android one got as far as
  // looking for the canvas.
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "RateMeCanvas prefab not found"));
  engine_.facts().set_platform(engine::Platform::LinuxPlayer);
  EXPECT_FALSE(show.Show());
}

}  // namespace
}  // namespace KWO::testing
