/*
 * Supplies the rate-me module with the scenes that may lead to the offer and limits how often it
 * appears.
 */
#include "game/shell/rate_me/rate_me_offer.hpp"

#include "game/shell/scenes/scenes.hpp"

namespace RateMePlugin {

using KWO::Scenes;

RateMeOffer::RateMeOffer() {
  for (const Scenes scene :
       {Scenes::Eating, Scenes::CookingScene, Scenes::Blin, Scenes::Roles, Scenes::PizzaCooking, Scenes::PizzaEating}) {
    rate_me_after_end.push_back(KWO::SceneName(scene));
  }
}

std::string RateMeOffer::OfferScene() const { return KWO::SceneName(Scenes::RateMeScene); }

bool RateMeOffer::CanBeShown(const std::string& current_scene) {
  if (!RataMeBaseOffer::CanBeShown(current_scene)) return false;
  // Counts only calls the base rules allowed: the counter reads 1, then 2, and both pass; at 3 the
  // offer stops.
  return ++rate_us_counter < rate_us_interval;
}

}  // namespace RateMePlugin
