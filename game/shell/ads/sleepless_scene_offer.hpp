#pragma once

#include <string>
#include <vector>

#include "service/core/scenes/scene_offer.hpp"

namespace KWO::SceneManagement {

// The game never lets the screen sleep: the base's emptiness test, asked
// once when the offers are first gathered, sets the sleep time-out to never
// for the rest of the run and reports the offer empty.
class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
 public:
  std::vector<std::string> ScenesList() const override { return slepless_scenes; }
  bool IsNeverSleepScreen() override { return true; }

  std::vector<std::string> slepless_scenes;
};

}  // namespace KWO::SceneManagement
