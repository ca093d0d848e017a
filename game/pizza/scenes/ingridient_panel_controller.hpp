#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/pizza/data/pizzas_database.hpp"

// The pizza menu of the intro: the grid of pizzas over a dimmer and the
// recipe card of the tapped pizza, whose ingredient icons pop in one after
// another before the choose button grows.
class IngridientPanelController : public engine::Script {
 public:
  // One icon of the recipe card.
  struct RecipeIcon {
    std::shared_ptr<engine::Sprite> sprite;
    std::int32_t count = 0;
  };
  static constexpr std::size_t kMaxIcons = 5;

  std::shared_ptr<PizzasDatabase> _database;
  engine::Ref<engine::SceneObject> _grid;
  engine::Ref<engine::SceneObject> _panelIngridients;
  engine::Ref<engine::SceneObject> _fader;
  engine::Ref<engine::ui::RectTransform> _rect;
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::Image> _img;
  std::vector<engine::Ref<engine::ui::Image>> _listImageIngridients;
  engine::Ref<engine::ui::RectTransform> _buttonChoosePizza;
  engine::Vector3 _scaleDefault{1, 1, 1};
  engine::Vector3 _scaleButtonDefault{1, 1, 1};
  Pizza currentPizza;
  float timeForEach = 0.5f;
  std::vector<engine::Ref<engine::SceneObject>> _listFlyIngrs;
  engine::Ref<engine::ui::Button> _btnFader;
  engine::RoutineHandle cShowIngridients;

  // The icons of a recipe: its first five lines without the sauce, each line
  // with a catalogue entry of its ingredient, at most five.
  static std::vector<RecipeIcon> RecipeIcons(const Pizza& pizza, const PizzasDatabase& database);

  // Remembers the choose button's scale and hides it at zero scale; takes the dimmer's button.
  void awake() override;
  void start() override;

  void ShowGrid();
  void ShowPanel();
  // Stores the id for the kitchen and opens the card of that pizza; an id
  // the database does not hold throws.
  void SetPizza(const engine::Ref<engine::ui::RectTransform>& source, std::shared_ptr<engine::Sprite> picture,
                std::int32_t id);
  void HideAll();
  // World sprites of the shown icons on the interface layer.
  void SpawnElements();
  // Flies the spawned icons one by one to `to`.
  void LaunchIngridients(const engine::Ref<engine::Transform>& to);
  float GetFlyTime() const;
  void HideIngridients();

 private:
  engine::Coroutine ShowIngridients();
  engine::Coroutine FlyIngridients(engine::Ref<engine::Transform> to);
  void StopIconRoutine();
  void SetPanelsActive(bool fader, bool grid, bool card);
  std::vector<engine::ui::Image*> ActiveIcons() const;
};
