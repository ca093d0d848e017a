#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/event_binding.hpp"
#include "game/pizza/arrangement/i_plate_item.hpp"
#include "game/pizza/drag/simple_drag_n_drop.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"

namespace Game::Scripts::Cooking::Controller {

// A piece on the plate that the child drags onto its silhouette on the pizza.
// After failed drops the silhouette punches at the next drag, once per failure.
class PlateItemController : public Helpers::SimpleDragNDrop, public Interface::IPlateItem {
 public:
  engine::Event<> IngredientSet;
  engine::Ref<PlaySoundHelper> soundHelper;

  int TriesToSet() const { return _triesToSet; }

  void on_enable() override;
  void on_disable() override;
  void AddIngredientSet(Handler handler) override { IngredientSet.add(std::move(handler)); }
  void RemoveIngredientSet(const Handler& handler) override { IngredientSet.remove(handler); }
  // Drags the piece's on-pizza picture at the piece's scale onto the piece.
  void Prepare(Pizza::IngredientManager& piece, Pizza::PizzaManager& pizza) override;
  IIndicatorController* GetIndicatorController() override { return nullptr; }
  void CheckDragStart() override;
  void CheckDragEnd(bool success) override;

 private:
  void OnDragSuccessComplete();

  int _triesToSet = 0;
  engine::ListenerId _successListener = 0;
};

}  // namespace Game::Scripts::Cooking::Controller
