/*
 * Turns a click on a cook-book page into a scene switch. awake hooks the button on the same
 * object, and each click reads the sprite shown at that moment, so changing the page's picture
 * also changes its target.
 */
#include "game/shell/menu/book_page_controller.hpp"

#include <array>
#include <utility>

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "game/shell/scenes/scene_loader.hpp"

namespace KWO {

namespace {

// The keys are sprite names, so renaming a picture asset without its row here leaves that page's
// click without effect.
constexpr std::array<std::pair<std::string_view, Scenes>, 8> kPictures{{
    {"бисквит", Scenes::Biscuit},
    {"варенье", Scenes::NewJam},
    {"еклеры", Scenes::Ekler},
    {"блинчики", Scenes::Blin},
    {"кекс", Scenes::Keks},
    {"смузи", Scenes::IceCream},
    {"торт", Scenes::Tort},
    {"яйцо", Scenes::Egg},
}};

}  // namespace

std::optional<Scenes> BookPageController::SceneOfPicture(std::string_view sprite_name) {
  for (const auto& [name, scene] : kPictures) {
    if (name == sprite_name) return scene;
  }
  return std::nullopt;
}

void BookPageController::awake() {
  auto* button = object().get_component<engine::ui::Button>();
  if (!button) return;
  const auto self = ref_as<BookPageController>();
  button->on_click().add_listener([self] {
    // The listener is not removed here, so it holds a reference and tests it in case the page is
    // gone by the time of the click.
    if (self) self->SceneNext();
  });
}

void BookPageController::SceneNext() {
  if (!checkingImage || !checkingImage->sprite()) return;
  if (const auto scene = SceneOfPicture(checkingImage->sprite()->name())) SceneLoader::SwitchToScene(*scene);
}

}  // namespace KWO
