/*
 * Answers two questions about a scene, whether the banner may show and where, from tables filled
 * in the constructor. Each answer looks up the scene's name first and falls back to the base
 * class.
 */
#include "game/shell/ads/small_banner_lifecycle.hpp"

#include <utility>

#include "game/shell/scenes/scenes.hpp"
#include "service/core/settings/awake_static.hpp"

namespace KWO::ADS {

SmallBannerLifecycle::SmallBannerLifecycle() {
  for (const Scenes scene : {Scenes::RateMeScene, Scenes::HomeADSBox, Scenes::NewJamStove, Scenes::PizzaEating,
                             Scenes::PizzaIntro}) {
    // Stored as names because both queries receive the scene as text.
    not_allowed_scenes.insert(SceneName(scene));
  }
  const std::pair<Scenes, AdPosition> positions[] = {
      {Scenes::Egg, AdPosition::BottomLeft},       {Scenes::Eating, AdPosition::BottomRight},
      {Scenes::NewJam, AdPosition::BottomLeft},    {Scenes::Biscuit, AdPosition::BottomRight},
      {Scenes::IceCream, AdPosition::BottomRight}, {Scenes::Dragon, AdPosition::TopCenter},
      {Scenes::CookingScene, AdPosition::TopCenter}, {Scenes::Sunsgrita, AdPosition::TopCenter},
      {Scenes::Keks_Bake, AdPosition::TopCenter},  {Scenes::Blin_Bake, AdPosition::TopCenter},
  };
  for (const auto& [scene, position] : positions) position_override_scenes.emplace(SceneName(scene), position);
}

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done<SmallBannerLifecycle>();
  Create<SmallBannerLifecycle>();
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene) {
  // A listed scene is refused outright; one not listed can still be refused by the base.
  if (not_allowed_scenes.contains(scene)) return false;
  return SmallBannerAdLifecycle::IsVisibleOnScene(scene);
}

AdPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene) {
  const auto mapped = position_override_scenes.find(scene);
  // A mapped position wins without asking the base: Dragon gives TopCenter, while PizzaIntro has
  // no entry and gets the base's answer.
  if (mapped != position_override_scenes.end()) return mapped->second;
  return SmallBannerAdLifecycle::GetPositionOnScene(scene);
}

}  // namespace KWO::ADS
