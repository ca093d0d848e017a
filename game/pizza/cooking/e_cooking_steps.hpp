/*
 * Numbers the kitchen's steps and pairs each value with its text name. The order of play comes
 * from the list in CookingStepsGroup, not from these values.
 */
#pragma once

#include <cstdint>

#include "engine/text/enum_table.hpp"

namespace Game::Scripts::Cooking {

// The kitchen's steps; some values have no step of their own.
enum class ECookingSteps : std::int32_t {
  None = 0,
  Step1RollOutDough = 1,
  Step2CutDough = 2,
  // Takes the value 3, so from here on each value is one above the digit in the name:
  // Step3MakeSauce is 4 and Step9PutPizzaIntoBox is 10.
  Step22GreaseDough = 3,
  Step3MakeSauce = 4,
  Step4PrepareDough = 5,
  Step5GrindIngredients = 6,
  Step6PutIngredients = 7,
  Step7Bake = 8,
  Step8CuttingPizza = 9,
  Step9PutPizzaIntoBox = 10,
};
// Each enumerator has its row here; a new one needs a row too.
ENGINE_ENUM_TABLE(ECookingSteps, {ECookingSteps::None, "None"}, {ECookingSteps::Step1RollOutDough, "Step1RollOutDough"},
                  {ECookingSteps::Step2CutDough, "Step2CutDough"},
                  {ECookingSteps::Step22GreaseDough, "Step22GreaseDough"},
                  {ECookingSteps::Step3MakeSauce, "Step3MakeSauce"},
                  {ECookingSteps::Step4PrepareDough, "Step4PrepareDough"},
                  {ECookingSteps::Step5GrindIngredients, "Step5GrindIngredients"},
                  {ECookingSteps::Step6PutIngredients, "Step6PutIngredients"}, {ECookingSteps::Step7Bake, "Step7Bake"},
                  {ECookingSteps::Step8CuttingPizza, "Step8CuttingPizza"},
                  {ECookingSteps::Step9PutPizzaIntoBox, "Step9PutPizzaIntoBox"})

}  // namespace Game::Scripts::Cooking
