/*
 * Puts a sprite from a managed bundle on the image of the same object. Enabling applies the sprite
 * at once and, for a localized bundle, subscribes to language changes, which run the same refresh.
 */
#include "service/content/bundles/image_from_bundle.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/render/sprite_lookup.hpp"
#include "engine/resources/sprite_asset.hpp"
#include "engine/ui/image.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace KWO::AssetBundles {

void ImageFromBundle::on_enable() {
  Refresh();
  if (IsLocalizedBundle()) LocalizationManager::OnLanguageLoaded() += Bind(this, &ImageFromBundle::OnLanguageLoaded);
}

void ImageFromBundle::on_disable() {
  // The bundle is looked up afresh here, so `bundle` must not change while the component is
  // enabled, or the unsubscription may not match on_enable.
  if (IsLocalizedBundle()) LocalizationManager::OnLanguageLoaded() -= Bind(this, &ImageFromBundle::OnLanguageLoaded);
}

void ImageFromBundle::Refresh() {
  const ManagedBundle* source = BundlesManager::GetBundle(bundle);
  auto* image = object().get_component<engine::ui::Image>();
  std::shared_ptr<engine::SpriteAsset> asset;
  if (source == nullptr || image == nullptr || !source->TryLoadAsset(sprite_name, asset)) return;
  // An asset without a sprite leaves the image as it was.
  if (auto sprite = engine::sprite_lookup().of(asset)) image->set_sprite(std::move(sprite));
}

void ImageFromBundle::OnLanguageLoaded(Languages::Language) { Refresh(); }

bool ImageFromBundle::IsLocalizedBundle() const {
  const ManagedBundle* source = BundlesManager::GetBundle(bundle);
  return source != nullptr && source->localized;
}

}  // namespace KWO::AssetBundles
