#pragma once

#include <vector>

#include "service/core/scenes/scene_offer.hpp"

namespace KWO {

// Keeps the game's registered offers (its interstitial and rate-me among them)
// out of the engines made while it lives: the registration table is emptied,
// then restored as it was. A run that starts straight in one scene takes it,
// since the offers belong to the boot path (the ads manager is only made some
// seconds into a run).
class SceneOffersLeftOut {
 public:
  SceneOffersLeftOut() : saved_(InitializeSceneOfferTable::Instance().Entries()) {
    InitializeSceneOfferTable::Instance().Clear();
  }
  ~SceneOffersLeftOut() {
    InitializeSceneOfferTable& table = InitializeSceneOfferTable::Instance();
    table.Clear();
    for (const auto& entry : saved_) table.Add(entry.full_type_name, entry.create);
  }
  SceneOffersLeftOut(const SceneOffersLeftOut&) = delete;
  SceneOffersLeftOut& operator=(const SceneOffersLeftOut&) = delete;

 private:
  std::vector<InitializeSceneOfferTable::Entry> saved_;
};

}  // namespace KWO
