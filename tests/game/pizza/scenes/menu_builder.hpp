/*
 * Builds the objects of the pizza menu for tests and connects them to an
 * IngridientPanelController. A test calls Build() with a database, acts on the returned panel and
 * reads results through icons, CountOf() and ScaleOf(). The objects belong to the engine, so the
 * references and the pointers in icons are valid only as long as it lives.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/pizza/scenes/ingridient_panel_controller.hpp"

namespace pizza_testing {

// The menu of the intro built in code: a dimmer with its button, the grid,
// the recipe card with its frame, picture, name, five icons with count texts
// and the choose button (authored at scale 1.2), and the panel controller,
// woken once wired.
class MenuBuilder {
 public:
  // Only a reference is stored, so the engine must outlive the builder.
  explicit MenuBuilder(engine::Engine& engine) : engine(engine) {}

  // The cast is valid because the object was created with a RectTransform.
  engine::ui::RectTransform& Ui(const std::string& name, engine::Transform* parent = nullptr) {
    engine::SceneObject& object = engine.create_object_with_transform<engine::ui::RectTransform>(name, parent);
    return static_cast<engine::ui::RectTransform&>(object.transform());
  }

  IngridientPanelController& Build(std::shared_ptr<PizzasDatabase> database) {
    engine::SceneObject& host = engine.create_object("Director");
    // Inactive until the end of Build(), so the controller wakes only when its references are set
    // and the choose button has the scale of 1.2 that it takes as the default.
    host.set_active(false);
    auto& panel = host.add_component<IngridientPanelController>();
    panel._database = std::move(database);
    engine::ui::RectTransform& fader = Ui("Fader");
    fader.object().add_component<engine::ui::Image>();
    fader.object().add_component<engine::ui::Button>();
    panel._fader = fader.object().ref();
    panel._grid = Ui("Grid").object().ref();
    engine::ui::RectTransform& card = Ui("Card");
    panel._panelIngridients = card.object().ref();
    engine::ui::RectTransform& frame = Ui("Frame", &card);
    panel._rect = frame.ref_as<engine::ui::RectTransform>();
    panel._img = Ui("Picture", &frame).object().add_component<engine::ui::Image>().ref_as<engine::ui::Image>();
    panel._text = Ui("Name", &card).object().add_component<engine::ui::Text>().ref_as<engine::ui::Text>();
    for (int i = 0; i < 5; ++i) {
      engine::ui::RectTransform& icon = Ui("Icon" + std::to_string(i), &card);
      icon.set_anchored_position({150.0F * static_cast<float>(i), 40});
      // Filled in step with _listImageIngridients, so icons[i] is the panel's slot i. A second
      // Build() would append its own five behind these.
      icons.push_back(&icon.object().add_component<engine::ui::Image>());
      Ui("Count", &icon).object().add_component<engine::ui::Text>();
      panel._listImageIngridients.push_back(icons.back()->ref_as<engine::ui::Image>());
    }
    engine::ui::RectTransform& choose = Ui("Choose", &card);
    choose.set_local_scale({1.2F, 1.2F, 1.2F});
    panel._buttonChoosePizza = choose.ref_as<engine::ui::RectTransform>();
    host.set_active(true);
    return panel;
  }

  static std::string CountOf(const engine::ui::Image& icon) {
    // Needs a Text below the icon, which Build() adds as "Count".
    return icon.object().get_component_in_children<engine::ui::Text>(true)->text();
  }
  // x stands for all three axes, which holds for a uniform scale such as the button's 1.2.
  static float ScaleOf(const engine::Component& component) { return component.transform().local_scale().x; }

  engine::Engine& engine;
  std::vector<engine::ui::Image*> icons;
};

}  // namespace pizza_testing
