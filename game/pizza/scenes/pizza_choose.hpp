#pragma once

#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/pizza/scenes/ingridient_panel_controller.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"

// A pizza button of the menu grid: a tap opens the pizza's recipe card.
class PizzaChoose : public engine::Script {
 public:
  std::int32_t _idPizza = 0;
  engine::Ref<IngridientPanelController> _panelIngr;
  engine::Ref<engine::ui::Image> _imgPizza;
  engine::Ref<KWO::HelpFingerController> _helpFinger;
  engine::Ref<engine::ui::Button> _btn;

  void awake() override;
  // Replaces the button's run-time click listeners by Click; authored calls stay.
  void on_enable() override;

  void Click();
};
