#pragma once

#include <memory>

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

// The older menu scene's buttons: play (the cook book after the button's
// press), the information panel, and a sound icon and a language flag that
// change only their pictures; exit, the main menu and the maker's site.
class gui : public engine::Script {
 public:
  static constexpr float kPlayDelay = 0.45F;
  static constexpr const char* kMenuScene = "menu";

  engine::Ref<engine::Animator> play;
  engine::Ref<engine::Animator> vimmsa;
  engine::Ref<engine::Animator> infomenu;
  engine::Ref<engine::ui::Image> languages;
  engine::Ref<engine::ui::Image> sounds;
  std::shared_ptr<engine::Sprite> russian;
  std::shared_ptr<engine::Sprite> english;
  std::shared_ptr<engine::Sprite> espan;
  std::shared_ptr<engine::Sprite> franse;
  std::shared_ptr<engine::Sprite> portugal;
  std::shared_ptr<engine::Sprite> onsound;
  std::shared_ptr<engine::Sprite> nosound;
  bool viewinfopanel = false;
  bool vklsound = true;
  bool knopka = false;

  void start() override;

  void playgame();
  void info();
  void sound();
  void lang();
  void exit();
  void menu();
  void sitecompany();

 private:
  void ShowFlag(const std::shared_ptr<engine::Sprite>& flag);
};
