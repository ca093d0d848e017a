/*
 * Offers the rating dialogue between scenes and describes its setup for the hidden menu.
 * CanBeShown() combines the module's limits with the base rules and the offer's own conditions.
 * OnShow() claims the dialogue state, subscribes to the close event and continues in the base
 * class; closing the dialogue then unsubscribes and completes the offer.
 */
#include "service/content/rate_me/rata_me_base_offer.hpp"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/app/application_facts.hpp"
#include "engine/app/platform.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "service/content/rate_me/rate_me_module.hpp"

namespace RateMePlugin {

namespace {

// Finds the game's offer by type name. The result is null when the table has no such entry, the
// entry has no factory or the created object is of another type.
std::shared_ptr<RataMeBaseOffer> CreateGameOffer() {
  const auto& entries = KWO::InitializeSceneOfferTable::Instance().Entries();
  const auto entry = std::find_if(entries.begin(), entries.end(), [](const KWO::InitializeSceneOfferTable::Entry& e) {
    return e.full_type_name == RataMeBaseOffer::kGameOfferType;
  });
  if (entry == entries.end() || !entry->create) return nullptr;
  return std::dynamic_pointer_cast<RataMeBaseOffer>(entry->create());
}

void AppendOfferInfo(RataMeBaseOffer& offer, std::string& text) {
  if (offer.IsEmpty()) {
    text += "is <b>disabled!</b>";
    return;
  }
  text += "after: <b>";
  for (const std::string& scene : offer.ScenesList()) text += scene + " ";
  text += "</b>scenes. ";
  const float interval = offer.Interval("");
  // The largest float stands for once per session; other intervals lose their fraction, so 90.7 is
  // shown as 90.
  if (interval == std::numeric_limits<float>::max()) {
    text += "<b>Once per session</b>";
  } else {
    text += "With interval: <b>" + std::to_string(static_cast<int>(interval)) + "</b> sec";
  }
}

}  // namespace

RataMeBaseOffer::RataMeBaseOffer() { allowOnSameScene = true; }

// The close handler is bound with this shared record and may still be subscribed when the offer is
// destroyed.
RataMeBaseOffer::~RataMeBaseOffer() { life_->alive = false; }

bool RataMeBaseOffer::IsEmpty() {
  const engine::Platform platform = engine::Engine::current().facts().platform();
  // Elsewhere the offer counts as empty whatever scenes it lists.
  if (engine::is_mobile_platform(platform) || platform == engine::Platform::Editor) return SceneOfferBase::IsEmpty();
  return true;
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
  // The limits come first, so once they are used up no other condition is evaluated.
  if (!RateMeModule::IsValidEvaluation()) {
    engine::log_warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
    return false;
  }
  return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
         IsCanBeShown(current_scene);
}

KWO::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  // A refused state returns before the subscription, so a skipped offer leaves no handler behind.
  if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return KWO::OfferReply::Skipped;
  RateMeModule::OnCloseDialogue() += KWO::Bind<RataMeBaseOffer>(this, &RataMeBaseOffer::OnCloseDialog, life_);
  OnShowDialog(current_scene, target_scene());
  return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog(bool) {
  // Built from the same arguments as in OnShow() to remove that handler; left in place, it would
  // complete the offer again at a later close.
  RateMeModule::OnCloseDialogue() -= KWO::Bind<RataMeBaseOffer>(this, &RataMeBaseOffer::OnCloseDialog, life_);
  OnComplete();
}

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& text) {
  text += "Rate Me ";
  if (const std::shared_ptr<RataMeBaseOffer> offer = CreateGameOffer()) {
    AppendOfferInfo(*offer, text);
  } else {
    text += "is <b>not defined!</b>";
  }
  text += "\n";
}

}  // namespace RateMePlugin
