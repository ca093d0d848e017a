/*
 * Switches a pizza between its arranging look and its baked look, and answers queries about its
 * topping pieces. At awake the pieces get one sorting order per ingredient name and are sorted by
 * it, then the raw pizza is shown with its toppings faded out. Touching a collider with the forge
 * tag changes it to baked. Nearly all piece handling goes through Pieces(), which drops empty
 * references.
 */
#include "game/pizza/pizza/pizza_manager.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Pizza {

namespace {

// A piece without an on-pizza sprite counts as order 0.
std::int32_t OnPizzaOrder(const IngredientManager& piece) {
  return piece.ingredientOnPizzaSprite ? piece.ingredientOnPizzaSprite->sorting_order : 0;
}

}  // namespace

void PizzaManager::awake() {
  PrepareIngredients();
  ShowAs(PizzaState::SpeciesArrangement);
}

void PizzaManager::on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) {
  if (other && other->object().compare_tag(ForgeTag)) ShowAs(PizzaState::Baked);
}

// The pointers are borrowed from the references in `ingredients` and keep that list's order, so
// use them at once and do not store them.
std::vector<IngredientManager*> PizzaManager::Pieces() const {
  std::vector<IngredientManager*> pieces;
  pieces.reserve(ingredients.size());
  for (const auto& piece : ingredients) {
    if (piece) pieces.push_back(piece.get());
  }
  return pieces;
}

// Any state other than SpeciesArrangement gets the baked look.
void PizzaManager::ShowAs(PizzaState state) {
  if (state == PizzaState::SpeciesArrangement) {
    PizzaBakedSpriteVisible(false, true);
    PizzaDoughSpriteVisible(true, true);
    PizzaDoughSauceVisible(true, true);
    HideIngredientsTypes();
    HideIngredients(false, false);
    return;
  }
  // Must come before the hiding: HidePiece leaves blocked pieces alone, so toppings placed for
  // good would otherwise stay visible on the baked pizza.
  UnblockIngredients();
  HideIngredients(false, false);
  PizzaDoughSauceVisible(false, false);
  PizzaDoughSpriteVisible(false, false);
  PizzaBakedSpriteVisible(true, false);
  if (pizzaDoughIngredientSprite) pizzaDoughIngredientSprite->object().set_active(false);
  SetHotParticlesActive(true);
}

// Orders are evened out first because the sort uses them as its key; the other way round the list
// would be sorted by outdated values.
void PizzaManager::PrepareIngredients() {
  PrepareIngredientsSpritesSortingOrder();
  SortIngredients();
}

// The first piece of each name sets the order for the rest: pieces with orders 3, 5 and 4 all end
// at 3.
void PizzaManager::PrepareIngredientsSpritesSortingOrder() {
  const std::vector<IngredientManager*> pieces = Pieces();
  // The loop walks the member list itself, so nothing in its body may call
  // ExtractIngredientsNames, which clears that list.
  for (const IngredientType::IngredientName name : ExtractIngredientsNames()) {
    const IngredientManager* first = GetIngredientManagerAny(name);
    // Never null here, since each name was taken from one of these same pieces.
    const std::int32_t order = OnPizzaOrder(*first);
    for (IngredientManager* piece : pieces) {
      if (piece->ingredientName == name && piece->ingredientOnPizzaSprite) {
        piece->ingredientOnPizzaSprite->sorting_order = order;
      }
    }
  }
}

// The stable sort keeps pieces of equal order in their authored sequence. Empty references sort as
// order 0 and stay in the list.
void PizzaManager::SortIngredients() {
  std::ranges::stable_sort(ingredients, [](const engine::Ref<IngredientManager>& a,
                                           const engine::Ref<IngredientManager>& b) {
    return (a ? OnPizzaOrder(*a) : 0) < (b ? OnPizzaOrder(*b) : 0);
  });
}

// Rebuilds the list on each call, with every name once in order of first appearance. The returned
// reference is to a member that the next call overwrites; GetIngredientNames gives a copy instead.
const std::vector<IngredientType::IngredientName>& PizzaManager::ExtractIngredientsNames() {
  _ingredientNames.clear();
  for (const IngredientManager* piece : Pieces()) {
    if (std::ranges::find(_ingredientNames, piece->ingredientName) == _ingredientNames.end()) {
      _ingredientNames.push_back(piece->ingredientName);
    }
  }
  return _ingredientNames;
}

std::vector<IngredientType::IngredientName> PizzaManager::GetIngredientNames() { return ExtractIngredientsNames(); }

IngredientManager* PizzaManager::GetIngredientManagerAny(IngredientType::IngredientName name) const {
  for (IngredientManager* piece : Pieces()) {
    if (piece->ingredientName == name) return piece;
  }
  return nullptr;
}

std::vector<IngredientManager*> PizzaManager::GetIngredientsByName(IngredientType::IngredientName name) const {
  std::vector<IngredientManager*> pieces = Pieces();
  std::erase_if(pieces, [name](const IngredientManager* piece) { return piece->ingredientName != name; });
  return pieces;
}

void PizzaManager::PizzaBakedSpriteVisible(bool visible, bool fast) { FadeSprite(pizzaBakedSprite, visible, fast); }

void PizzaManager::PizzaDoughSpriteVisible(bool visible, bool fast) { FadeSprite(pizzaDoughSprite, visible, fast); }

void PizzaManager::PizzaDoughSauceVisible(bool visible, bool fast) {
  FadeSprite(pizzaDoughSauceSprite, visible, fast);
}

void PizzaManager::FadeSprite(const engine::Ref<engine::SpriteRenderer>& sprite, bool visible, bool fast) {
  if (!sprite) return;
  // `fast` wins over the direction; otherwise appearing and disappearing have their own durations.
  const float duration = fast ? FastFadeDuration : visible ? FadeDurationUp : FadeDurationDown;
  engine::tw::fade(sprite, visible ? 1.0F : 0.0F, duration);
}

void PizzaManager::HideIngredientsTypes() {
  for (IngredientManager* piece : Pieces()) {
    // Set directly rather than faded, so the type pictures vanish at once.
    if (piece->ingredientSprite) piece->ingredientSprite->color = engine::Color::clear();
  }
}

void PizzaManager::HidePiece(IngredientManager& piece, bool skipBlocked, bool fast) {
  if (skipBlocked || piece.IsBlocked() || !piece.ingredientOnPizzaSprite) return;
  engine::tw::fade(piece.ingredientOnPizzaSprite, 0.0F, fast ? FastFadeDuration : FadeDurationDown);
}

void PizzaManager::HideIngredients(bool skipBlocked, bool fast) {
  for (IngredientManager* piece : Pieces()) HidePiece(*piece, skipBlocked, fast);
}

void PizzaManager::HideIngredients(IngredientType::IngredientName name, bool skipBlocked, bool fast) {
  for (IngredientManager* piece : GetIngredientsByName(name)) HidePiece(*piece, skipBlocked, fast);
}

void PizzaManager::UnblockIngredients() {
  for (IngredientManager* piece : Pieces()) piece->SetIsBlocked(false);
}

void PizzaManager::SetHotParticlesActive(bool active) {
  if (!hotParticleSystem) return;
  if (active) {
    hotParticleSystem->play();
  } else {
    hotParticleSystem->stop();
  }
}

// Poured ingredients are left alone. For a target the piece takes the given tint and is drawn 8
// orders above its default; otherwise it turns white and returns to its default order. On a
// blocked piece all three calls do nothing.
void PizzaManager::ShowIngredient(IngredientManager& ingredient, bool asTarget, engine::Color targetColor) {
  if (ingredient.ingredientControllerType != EIngredientControllerType::ItemToPaste) return;
  // Writes the whole colour, alpha included, so it comes before the fade, which then brings the
  // alpha to 1 from there.
  ingredient.SetColor(asTarget ? targetColor : engine::Color::white());
  ingredient.SetAlpha(1.0F);
  ingredient.SetTopOrder(asTarget);
}

}  // namespace Game::Scripts::Pizza
