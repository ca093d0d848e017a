#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "game/rolls/dragon/top_panel_script.hpp"

namespace Dragon {

// An arrow of the panel: scrolls the strip one position left or right.
class ButtonScrollScript : public engine::Script, public engine::PointerHandler {
 public:
  engine::Ref<TopPanelScript> m_TopPanel;
  bool isLeft = false;
  bool isActive = true;
  bool isDown = false;

  void on_pointer_down() override;
  void on_pointer_up() override { isDown = false; }
};

}  // namespace Dragon
