#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "service/core/settings/language.hpp"

namespace KWO {

// The language button: the current language's flag on its image and a
// caption in that language's own words; it also spawns the selection
// toggles, one per flag. The flags are sprites named by their language.
class LangButton : public engine::Script {
 public:
  using Language = Languages::Language;

  void awake() override;
  void on_enable() override;
  void on_disable() override;

  // Maps every flag named by a language (ignoring case) to its index; a
  // later flag of a language wins.
  void ParseIcons();
  std::shared_ptr<engine::Sprite> GetLangSprite(Language lang);
  void SetSprite(Language lang);
  static std::string GetLangText(Language lang);
  engine::ui::Image* GetButtonImage() const { return img.get(); }
  // Replaces the children of `toggles_parrent` with one `toggle_prefab` per
  // mapped flag, in flag order.
  void SpawnToggles();

  std::map<Language, std::size_t> lang_icons;
  engine::Ref<engine::ui::Image> img;
  std::vector<std::shared_ptr<engine::Sprite>> lang_array;
  engine::Ref<engine::SceneObject> parentSettings;
  engine::Ref<engine::Transform> toggles_parrent;
  std::shared_ptr<engine::Template> toggle_prefab;
  engine::Ref<engine::ui::Text> language_text;

 private:
  void SetupToggle(engine::SceneObject& toggle_object, Language lang);
};

}  // namespace KWO
