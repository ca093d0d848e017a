/*
 * Keeps a pool of hidden plate objects per ingredient name, filled in awake, and shows those of
 * the selected icon. A selection puts the previous ingredient away, then a deferred Select counts
 * the unblocked pieces, outlines them on the pizza and switches their plate objects on. Plate
 * items report back through IngredientSet; after a delay, IngredientSetCallback lowers the count,
 * and at zero it completes the icon and hides the objects. Pasted pieces and a poured topping
 * differ in spawning and delay, but share the pool and the count.
 */
#include "game/pizza/arrangement/topping_arrangement_controller.hpp"

#include "engine/data/instantiate.hpp"
#include "engine/log/log.hpp"
#include "game/pizza/drag/drag_n_drop_3s.hpp"
#include "game/pizza/kit/move_when_enabled.hpp"
#include "game/pizza/kit/q_virtual.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Cooking::Controller {

namespace {

using Pizza::IngredientManager;

void SetObjectsActive(const SpeciesArrangementController::PlateObjects& objects, bool active) {
  for (const auto& plate : objects) {
    if (plate.object) plate.object->set_active(active);
  }
}

// The component of `object` that is a plate item, or none.
engine::Ref<engine::Component> PlateItemOf(engine::SceneObject& object) {
  for (const auto& component : object.components()) {
    if (dynamic_cast<Interface::IPlateItem*>(component.get()) != nullptr) {
      // Stored as a component reference; PlateItem casts it back to the interface at each use.
      return component->ref_as<engine::Component>();
    }
  }
  return {};
}

}  // namespace

Interface::IPlateItem* SpeciesArrangementController::PlateObject::PlateItem() const {
  return item ? dynamic_cast<Interface::IPlateItem*>(item.get()) : nullptr;
}

// A failed lookup is not cached, so the next call tries again, and callers have to handle null.
Pizza::PizzaManager* SpeciesArrangementController::PizzaManager() {
  if (!_pizzaManager && pizzasManager) {
    if (Pizza::PizzaManager* pizza = pizzasManager->GetPizzaToCook()) {
      _pizzaManager = pizza->ref_as<Pizza::PizzaManager>();
    }
  }
  return _pizzaManager.get();
}

const SpeciesArrangementController::PlateObjects* SpeciesArrangementController::PlateObjectsOf(
    IngredientType::IngredientName name) const {
  const auto found = _itemsTypesPool.find(name);
  return found == _itemsTypesPool.end() ? nullptr : &found->second;
}

void SpeciesArrangementController::on_enable() {
  // The event is shared by the icons, so a single subscription hears whichever of them is
  // selected.
  IngredientTypeController::IngredientTypeSelected() += engine::Delegate<void(IngredientTypeController&)>::member(
      this, &SpeciesArrangementController::IngredientTypeSelected, life_token());
}

void SpeciesArrangementController::on_disable() {
  IngredientTypeController::IngredientTypeSelected() -= engine::Delegate<void(IngredientTypeController&)>::member(
      this, &SpeciesArrangementController::IngredientTypeSelected, life_token());
}

void SpeciesArrangementController::SpawnAllIngredients() {
  Pizza::PizzaManager* pizza = PizzaManager();
  if (pizza == nullptr) return;
  for (const auto name : pizza->GetIngredientNames()) {
    // A skipped name gets no pool entry, which SelectedObjects and PlateObjectsOf report as null.
    if (pizza->GetIngredientManagerAny(name) == nullptr) {
      engine::log_info("InitiateTypeItems: Ingredient not found!");
      continue;
    }
    _itemsTypesPool[name] = SpawnIngredient(*pizza, name);
  }
}

SpeciesArrangementController::PlateObjects SpeciesArrangementController::SpawnIngredient(
    Pizza::PizzaManager& pizza, IngredientType::IngredientName name) {
  PlateObjects objects;
  const std::vector<IngredientManager*> pieces = pizza.GetIngredientsByName(name);
  if (pieces.empty()) return objects;
  // The first piece decides for the whole ingredient. A poured one gets a single plate however
  // many pieces it has; otherwise each piece asks for its own plate, and its index is also its
  // plate point, so three pieces use points 0, 1 and 2.
  if (pieces.front()->IngredientControllerType() == Pizza::EIngredientControllerType::ItemToPour) {
    InstantiateItemToPour(*pieces.front(), objects);
    return objects;
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) InstantiateItemToPast(*pieces[i], static_cast<int>(i), objects);
  return objects;
}

void SpeciesArrangementController::InstantiateItemToPast(IngredientManager& piece, int platePoint,
                                                         PlateObjects& objects) {
  Pizza::PizzaManager* pizza = PizzaManager();
  if (platePoint < 0 || platePoint >= static_cast<int>(platePoints.size()) || !platePoints[platePoint] ||
      pizza == nullptr) {
    return;
  }
  if (!plateItemPrefab) return;
  engine::SceneObject* plate = &engine::instantiate(*plateItemPrefab, *platePoints[platePoint]);
  engine::Transform& transform = plate->transform();
  transform.set_local_position({});
  transform.set_local_rotation(piece.transform().rotation());
  // The scale comes from the manager the pizza returns for the name, not from this piece. An
  // on-pizza scale of 0.5 becomes 0.65 on the plate, and without an on-pizza picture it is 1.3.
  IngredientManager* first = pizza->GetIngredientManagerAny(piece.IngredientName());
  const engine::Vector3 onPizzaScale = first && first->IngredientOnPizzaSprite()
                                           ? first->IngredientOnPizzaSprite()->transform().local_scale()
                                           : engine::Vector3::one();
  transform.set_local_scale(onPizzaScale * PlateItemScale);
  PlateObject entry{plate->ref(), PlateItemOf(*plate)};
  if (Interface::IPlateItem* item = entry.PlateItem()) {
    item->Prepare(piece, *pizza);
    // The references are tested when the event fires, not when the handler is added, because the
    // drop can come much later than the spawning.
    item->AddIngredientSet([self = ref_as<SpeciesArrangementController>(), placed = piece.ref_as<IngredientManager>()] {
      if (self && placed) self->IngredientToPastCallback(*placed);
    });
  }
  // Spawned objects stay hidden in the pool until their ingredient is selected.
  plate->set_active(false);
  objects.push_back(std::move(entry));
}

void SpeciesArrangementController::InstantiateItemToPour(IngredientManager& piece, PlateObjects& objects) {
  Pizza::PizzaManager* pizza = PizzaManager();
  if (pizza == nullptr || !ingredientToPourPosition || !plateItemToPourPrefab) return;
  engine::SceneObject* plate = &engine::instantiate(*plateItemToPourPrefab, ingredientToPourPosition->position(),
                                                    engine::Quaternion::identity(), transform());
  PlateObject entry{plate->ref(), PlateItemOf(*plate)};
  if (Interface::IPlateItem* item = entry.PlateItem()) {
    item->Prepare(piece, *pizza);
    item->AddIngredientSet([self = ref_as<SpeciesArrangementController>(), poured = piece.ref_as<IngredientManager>(),
                            moved = plate->ref()] {
      if (self) self->OnPouredSet(poured, moved);
    });
  }
  plate->set_active(false);
  auto& glide = plate->add_component<MoveWhenEnabled>().Init(spawnPlatePos, PlateSpawnDuration);
  if (auto* drag = plate->get_component<Vorlo::DragNDrop3S>()) {
    // The plate is created at ingredientToPourPosition but glides to spawnPlatePos, so the drag's
    // defaults are updated only when the move has finished.
    glide.OnMoved.add([target = drag->ref_as<Vorlo::DragNDrop3S>()] {
      if (target) target->UpdateDefaults();
    });
  }
  objects.push_back(std::move(entry));
  if (!piece.OnPlateSprite() || platePoints.empty() || !platePoints.front()) return;
  engine::SceneObject& holder = object().engine().create_object(CheeseHolderName, platePoints.front().get());
  holder.transform().set_local_position(platePoints.front()->local_position());
  holder.transform().set_local_scale(piece.OnPlateSprite()->transform().local_scale());
  holder.set_active(false);
  // The holder has no plate item, so PrepareIndicator passes over it, yet it is shown and hidden
  // together with the plate.
  objects.push_back({holder.ref(), {}});
}

// Blocks the piece at once but counts it only after 0.6 seconds, the time the plate takes to slide
// out; counting it sooner would let DestroyLast hide the plate during the slide. The delayed count
// runs even when there is no out position to slide to.
void SpeciesArrangementController::OnPouredSet(const engine::Ref<IngredientManager>& piece,
                                               const engine::Ref<engine::SceneObject>& plate) {
  if (piece) piece->SetIsBlocked(true);
  if (plate && ingredientOutPosition) {
    Vorlo::QVirtual::DoMove(plate->transform().ref_as<engine::Transform>(), ingredientOutPosition->position(),
                            IngredientToPourHideDuration, false)
        .ease(engine::tw::Ease::Linear);
  }
  Vorlo::QVirtual::DelayedCall(
      IngredientToPourHideDuration,
      [self = ref_as<SpeciesArrangementController>()] {
        if (self) self->IngredientSetCallback();
      },
      false);
}

void SpeciesArrangementController::IngredientTypeSelected(IngredientTypeController& icon) {
  if (&icon == _ingredientControllerPrev.get()) return;
  // DestroyLast works on the current selection, so it has to run before Select replaces that
  // selection.
  DestroyLast();
  engine::tw::delayed_call(
      0.0F,
      [self = ref_as<SpeciesArrangementController>(), selected = icon.ref_as<IngredientTypeController>()] {
        if (self && selected) self->Select(*selected);
      },
      true);
}

void SpeciesArrangementController::Select(IngredientTypeController& icon) {
  _ingredientController = icon.ref_as<IngredientTypeController>();
  PastIngredientsOnPlate();
  _ingredientControllerPrev = _ingredientController;
}

// Dereferences the icon and its ingredient manager unchecked; callers must have tested both for
// null.
IngredientType::IngredientName SpeciesArrangementController::SelectedName() const {
  return _ingredientController->IngredientManager()->IngredientName();
}

SpeciesArrangementController::PlateObjects* SpeciesArrangementController::SelectedObjects() {
  if (!_ingredientController || _ingredientController->IngredientManager() == nullptr) return nullptr;
  const auto found = _itemsTypesPool.find(SelectedName());
  return found == _itemsTypesPool.end() ? nullptr : &found->second;
}

void SpeciesArrangementController::PastIngredientsOnPlate() {
  Pizza::PizzaManager* pizza = PizzaManager();
  if (pizza == nullptr || !_ingredientController || _ingredientController->IngredientManager() == nullptr) return;
  const IngredientType::IngredientName name = SelectedName();
  // The count starts afresh at each selection and leaves out blocked pieces, which are already
  // set: of 5 pieces with 2 blocked, 3 remain to be placed.
  _ingredientManagersLength = 0;
  const std::vector<IngredientManager*> pieces = pizza->GetIngredientsByName(name);
  for (IngredientManager* piece : pieces) {
    if (piece->IsBlocked()) continue;
    ++_ingredientManagersLength;
    pizza->ShowIngredient(*piece, true, ingredientTargetColor);
  }
  if (pieces.empty()) return;
  if (PlateObjects* objects = SelectedObjects()) {
    SetObjectsActive(*objects, true);
  } else {
    _itemsTypesPool[name] = SpawnIngredient(*pizza, name);
  }
  // This comes after the pool lookup and spawning above, because it finds the plate item through
  // the pool.
  PrepareIndicator(pieces.front()->IngredientControllerType());
}

void SpeciesArrangementController::PrepareIndicator(Pizza::EIngredientControllerType type) {
  if (indicatorPanel) indicatorPanel->Restore();
  if (type == Pizza::EIngredientControllerType::ItemToPaste) {
    if (indicatorPanel) indicatorPanel->SetPanelVisible(false);
    return;
  }
  PlateObjects* objects = SelectedObjects();
  Pizza::PizzaManager* pizza = PizzaManager();
  if (objects == nullptr || pizza == nullptr) return;
  for (const PlateObject& plate : *objects) {
    Interface::IPlateItem* item = plate.PlateItem();
    if (item == nullptr) continue;
    IIndicatorController* indicator = item->GetIndicatorController();
    // The panel is connected before Prepare, because Prepare raises the maximum, progress and
    // visibility as events, and a panel connected afterwards would not hear them.
    if (indicator != nullptr && indicatorPanel) indicatorPanel->ConnectInterface(*indicator);
    item->Prepare(*_ingredientController->IngredientManager(), *pizza);
    return;
  }
}

// Leaves the dropped piece as it is for half a second, then gives it its normal look. Blocking it
// keeps a later selection from outlining and counting it again, and only then is it taken off the
// count.
void SpeciesArrangementController::IngredientToPastCallback(IngredientManager& piece) {
  Vorlo::QVirtual::DelayedCall(
      IngredientToPastHideDuration,
      [self = ref_as<SpeciesArrangementController>(), placed = piece.ref_as<IngredientManager>()] {
        if (!self || !placed) return;
        placed->SetColor(engine::Color::white());
        placed->SetTopOrder(false);
        placed->RestoreAlphaOnPizza();
        placed->SetIsBlocked(true);
        self->IngredientSetCallback();
      },
      true);
}

// With 3 pieces to place, the first two calls stop at 2 and 1; the third reaches 0 and completes
// the icon. A selection made while MarkAsComplete runs takes effect only at a later tween update,
// so DestroyLast still puts away the finished ingredient.
void SpeciesArrangementController::IngredientSetCallback() {
  --_ingredientManagersLength;
  if (_ingredientManagersLength > 0) return;
  if (_ingredientController) _ingredientController->MarkAsComplete();
  DestroyLast();
}

// Nothing is destroyed: the plate objects are switched off and stay in the pool for reuse. The
// selection is kept too, so a repeated call acts on the same ingredient.
void SpeciesArrangementController::DestroyLast() {
  if (!_ingredientController || _ingredientController->IngredientManager() == nullptr) return;
  if (const PlateObjects* objects = SelectedObjects()) SetObjectsActive(*objects, false);
  if (Pizza::PizzaManager* pizza = PizzaManager()) pizza->HideIngredients(SelectedName(), false, false);
}

engine::SceneObject* SpeciesArrangementController::GetAnyItem() const {
  if (!_ingredientController || _ingredientController->IngredientManager() == nullptr) return nullptr;
  const PlateObjects* objects = PlateObjectsOf(SelectedName());
  if (objects == nullptr) return nullptr;
  for (const PlateObject& plate : *objects) {
    if (plate.object && plate.object->active_self()) return plate.object.get();
  }
  return nullptr;
}

}  // namespace Game::Scripts::Cooking::Controller
