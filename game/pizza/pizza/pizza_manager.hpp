#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/color.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/enum_table.hpp"
#include "game/pizza/data/pizza_names.hpp"
#include "game/pizza/pizza/ingredient_manager.hpp"

namespace Game::Scripts::Pizza {

// What the kitchen's pizza looks like: raw while toppings are arranged, or baked.
enum class PizzaState : std::int32_t { SpeciesArrangement = 0, Baked = 1 };
ENGINE_ENUM_TABLE(PizzaState, {PizzaState::SpeciesArrangement, "SpeciesArrangement"}, {PizzaState::Baked, "Baked"})

// Marks the component that a pizza template carries.
class IPizzaManager {
 public:
  virtual ~IPizzaManager() = default;
};

// The pizza of one template: its layers (raw dough, sauce, the layer under
// the toppings, the baked pizza), its steam and its topping pieces. It
// evens out and sorts the pieces when created and turns baked when it
// touches the oven's trigger zone.
class PizzaManager : public engine::Script, public engine::ContactReceiver2D, public IPizzaManager {
 public:
  static constexpr const char* ForgeTag = "Forge";
  static constexpr float FadeDurationUp = 0.2F;
  static constexpr float FadeDurationDown = 0.4F;
  static constexpr float FastFadeDuration = 0.1F;

  PizzaType::PizzaName pizzaName = PizzaType::PizzaName::Margarita;
  engine::Ref<engine::SpriteRenderer> pizzaRecipeSprite;
  engine::Ref<engine::SpriteRenderer> pizzaBakedSprite;
  engine::Ref<engine::SpriteRenderer> pizzaDoughSprite;
  engine::Ref<engine::SpriteRenderer> pizzaDoughSauceSprite;
  engine::Ref<engine::SpriteRenderer> pizzaDoughIngredientSprite;
  engine::Ref<engine::ParticleSystem> hotParticleSystem;
  std::vector<engine::Ref<IngredientManager>> ingredients;

  // PrepareIngredients, then ShowAs(SpeciesArrangement). The pieces are
  // children of the template, so they record their default order afterwards.
  void awake() override;
  void on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) override;

  PizzaType::PizzaName PizzaName() const { return pizzaName; }
  const engine::Ref<engine::SpriteRenderer>& PizzaRecipeSprite() const { return pizzaRecipeSprite; }
  const engine::Ref<engine::SpriteRenderer>& PizzaDoughIngredientSprite() const { return pizzaDoughIngredientSprite; }
  // The distinct ingredients of the pieces, as ExtractIngredientsNames last found them.
  const std::vector<IngredientType::IngredientName>& IngredientNames() const { return _ingredientNames; }

  void ShowAs(PizzaState state);
  // PrepareIngredientsSpritesSortingOrder, then SortIngredients.
  void PrepareIngredients();
  // Every piece takes the on-pizza order of the first piece of its ingredient.
  void PrepareIngredientsSpritesSortingOrder();
  // By on-pizza sorting order, ascending; equal orders keep their list order.
  void SortIngredients();
  // The distinct ingredients in order of first occurrence; also kept as IngredientNames.
  const std::vector<IngredientType::IngredientName>& ExtractIngredientsNames();
  std::vector<IngredientType::IngredientName> GetIngredientNames();
  IngredientManager* GetIngredientManagerAny(IngredientType::IngredientName name) const;
  std::vector<IngredientManager*> GetIngredientsByName(IngredientType::IngredientName name) const;

  void PizzaBakedSpriteVisible(bool visible, bool fast);
  void PizzaDoughSpriteVisible(bool visible, bool fast);
  void PizzaDoughSauceVisible(bool visible, bool fast);
  // Alpha 1 or 0: 0.1 s when fast, else 0.2 s showing and 0.4 s hiding.
  static void FadeSprite(const engine::Ref<engine::SpriteRenderer>& sprite, bool visible, bool fast);

  void HideIngredientsTypes();
  // Fades out every piece that is not blocked (none at all with skipBlocked).
  void HideIngredients(bool skipBlocked, bool fast);
  void HideIngredients(IngredientType::IngredientName name, bool skipBlocked, bool fast);
  void UnblockIngredients();
  void SetHotParticlesActive(bool active);
  // Shows where a pasted piece goes: tinted as a target or white, faded in,
  // raised to the top order as a target. Poured pieces are ignored.
  void ShowIngredient(IngredientManager& ingredient, bool asTarget, engine::Color targetColor);

 private:
  // The live pieces, in list order.
  std::vector<IngredientManager*> Pieces() const;
  static void HidePiece(IngredientManager& piece, bool skipBlocked, bool fast);

  std::vector<IngredientType::IngredientName> _ingredientNames;
};

}  // namespace Game::Scripts::Pizza
