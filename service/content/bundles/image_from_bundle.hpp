#pragma once

#include <string>

#include "service/content/bundles/bundle_behaviour.hpp"
#include "service/core/settings/language.hpp"

namespace KWO::AssetBundles {

// Gives the object's image the sprite `sprite_name` of bundle `bundle` while
// enabled, and again at each language change for a localized bundle. The
// image keeps its sprite while the bundle does not hold that sprite.
class ImageFromBundle : public BundleBehaviour {
 public:
  void Init() override {}
  void on_enable() override;
  void on_disable() override;

  void Refresh();

  std::string sprite_name;
  int bundle = 0;

 private:
  void OnLanguageLoaded(Languages::Language lang);
  bool IsLocalizedBundle() const;
};

}  // namespace KWO::AssetBundles
