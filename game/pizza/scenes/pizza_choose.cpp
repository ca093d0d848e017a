/*
 * Turns a tap on a menu button into opening the recipe card of its pizza. awake finds the button
 * that on_enable then hooks.
 */
#include "game/pizza/scenes/pizza_choose.hpp"

#include "engine/core/scene_object.hpp"

void PizzaChoose::awake() {
  if (auto* button = object().get_component<engine::ui::Button>()) _btn = button->ref_as<engine::ui::Button>();
}

void PizzaChoose::on_enable() {
  if (!_btn) return;
  // Clearing first keeps it at one Click per tap, however often the object is enabled again.
  _btn->on_click().remove_all_listeners();
  _btn->on_click().add_listener([self = ref_as<PizzaChoose>()] {
    if (self) self->Click();
  });
}

void PizzaChoose::Click() {
  if (_helpFinger) _helpFinger->HideFinger();
  if (!_panelIngr || !_imgPizza) return;
  _panelIngr->SetPizza(_imgPizza->rect_transform()->ref_as<engine::ui::RectTransform>(), _imgPizza->sprite(),
                       _idPizza);
}
