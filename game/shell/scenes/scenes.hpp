#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/enum_table.hpp"

namespace KWO {

// The game's scenes; a value's name is the name of the scene loaded for it.
// 26 and 27 are reserved: they name no scene and print as their number.
enum class Scenes : std::int32_t {
  None = 0,
  MainMenu = 1,
  CookBook = 2,
  Blin = 3,
  Blin_Bake = 4,
  Blin_Decor = 5,
  Keks = 6,
  Keks_Bake = 7,
  Keks_Decor = 8,
  Tort_Bake = 9,
  Tort = 10,
  Tort_Decor = 11,
  Egg = 12,
  Egg_Decor = 13,
  Eating = 14,
  Ekler = 15,
  EklerDecoration = 16,
  Biscuit = 17,
  BiscuitOven = 18,
  BiscuitDecoration = 19,
  IceCream = 20,
  NewJam = 21,
  NewJamStove = 22,
  NewJamInBank = 23,
  RateMeScene = 24,
  HomeADSBox = 25,
  PizzaIntro = 28,
  PizzaCooking = 29,
  PizzaEating = 30,
  Map = 31,
  Roles = 32,
  Dragon = 33,
  SlicingVegetables = 34,
  MeatCooking = 35,
  CornCleaning = 36,
  CookingScene = 37,
  Sunsgrita = 38,
};

#define KWO_SCENE_ROW(name) {Scenes::name, #name}
ENGINE_ENUM_TABLE(Scenes, KWO_SCENE_ROW(None), KWO_SCENE_ROW(MainMenu), KWO_SCENE_ROW(CookBook), KWO_SCENE_ROW(Blin),
                  KWO_SCENE_ROW(Blin_Bake), KWO_SCENE_ROW(Blin_Decor), KWO_SCENE_ROW(Keks), KWO_SCENE_ROW(Keks_Bake),
                  KWO_SCENE_ROW(Keks_Decor), KWO_SCENE_ROW(Tort_Bake), KWO_SCENE_ROW(Tort), KWO_SCENE_ROW(Tort_Decor),
                  KWO_SCENE_ROW(Egg), KWO_SCENE_ROW(Egg_Decor), KWO_SCENE_ROW(Eating), KWO_SCENE_ROW(Ekler),
                  KWO_SCENE_ROW(EklerDecoration), KWO_SCENE_ROW(Biscuit), KWO_SCENE_ROW(BiscuitOven),
                  KWO_SCENE_ROW(BiscuitDecoration), KWO_SCENE_ROW(IceCream), KWO_SCENE_ROW(NewJam),
                  KWO_SCENE_ROW(NewJamStove), KWO_SCENE_ROW(NewJamInBank), KWO_SCENE_ROW(RateMeScene),
                  KWO_SCENE_ROW(HomeADSBox), KWO_SCENE_ROW(PizzaIntro), KWO_SCENE_ROW(PizzaCooking),
                  KWO_SCENE_ROW(PizzaEating), KWO_SCENE_ROW(Map), KWO_SCENE_ROW(Roles), KWO_SCENE_ROW(Dragon),
                  KWO_SCENE_ROW(SlicingVegetables), KWO_SCENE_ROW(MeatCooking), KWO_SCENE_ROW(CornCleaning),
                  KWO_SCENE_ROW(CookingScene), KWO_SCENE_ROW(Sunsgrita))
#undef KWO_SCENE_ROW

// The scene name of a value.
std::string SceneName(Scenes scene);
// The value of a scene name, ignoring case; names only: empty, unknown or
// numeric text (and the boot scene "InitScene") give None.
Scenes ParseScene(std::string_view name);

}  // namespace KWO
