#pragma once

#include <optional>
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/image.hpp"
#include "game/shell/scenes/scenes.hpp"

namespace KWO {

// A cook-book page's button: the name of the recipe picture it shows picks
// the dish's first scene.
class BookPageController : public engine::Script {
 public:
  engine::Ref<engine::ui::Image> checkingImage;

  // The first scene of the picture named exactly so (case and blanks count).
  static std::optional<Scenes> SceneOfPicture(std::string_view sprite_name);

  void awake() override;
  // Starts the dish of the current picture; a picture of no dish does nothing.
  void SceneNext();
};

}  // namespace KWO
