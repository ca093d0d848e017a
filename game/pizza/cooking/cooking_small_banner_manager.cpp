/*
 * Decides at each step change whether the small banner sits in a corner or is hidden. It listens
 * to BeforeStepChange while enabled, so the banner is settled before the step is initiated.
 */
#include "game/pizza/cooking/cooking_small_banner_manager.hpp"

#include "engine/log/log.hpp"
#include "game/pizza/cooking/cooking_steps_group.hpp"
#include "service/content/ads/ads_manager.hpp"

namespace Game::Scripts::Cooking {

engine::Delegate<void(ACookingStepController&)> CookingSmallBannerManager::Handler() {
  return engine::Delegate<void(ACookingStepController&)>::member(this, &CookingSmallBannerManager::ManageBanner,
                                                                 life_token());
}

void CookingSmallBannerManager::on_enable() { CookingStepsGroup::BeforeStepChange() += Handler(); }

void CookingSmallBannerManager::on_disable() { CookingStepsGroup::BeforeStepChange() -= Handler(); }

void CookingSmallBannerManager::ManageBanner(ACookingStepController& step) {
  // Latches on the first visible banner and is not reset here; until then step changes neither
  // show nor hide anything.
  if (!_isBanner) {
    _isBanner = KWO::AdsManager::GetBannerVisible();
    if (!_isBanner) return;
  }
  switch (step.CookStep()) {
    case ECookingSteps::Step1RollOutDough:
    case ECookingSteps::Step2CutDough:
    case ECookingSteps::Step7Bake:
    case ECookingSteps::Step9PutPizzaIntoBox:
      KWO::AdsManager::ShowSmallBanner(KWO::AdPosition::BottomLeft);
      return;
    case ECookingSteps::Step22GreaseDough:
      KWO::AdsManager::ShowSmallBanner(KWO::AdPosition::BottomRight);
      return;
    case ECookingSteps::Step5GrindIngredients:
    case ECookingSteps::Step8CuttingPizza:
      KWO::AdsManager::HideSmallBanner();
      return;
    // Steps without a case, such as Step3MakeSauce, hide the banner as the two above do, but also
    // log a warning. A new step needs its own case to avoid that.
    default:
      KWO::AdsManager::HideSmallBanner();
      engine::log_warning("CookingSmallBannerManager.ManageBanner: Small banner was hidden;");
      return;
  }
}

}  // namespace Game::Scripts::Cooking
