#pragma once

#include <cstdint>

#include "engine/text/enum_table.hpp"

namespace Cooking {

// The fruits pressed for the drink.
enum class SunsgritaVegetables : std::int32_t { Orange = 0, Lime = 1, Tomato = 2 };
ENGINE_ENUM_TABLE(SunsgritaVegetables, {SunsgritaVegetables::Orange, "Orange"}, {SunsgritaVegetables::Lime, "Lime"},
                  {SunsgritaVegetables::Tomato, "Tomato"})

// The further ingredients poured into it.
enum class Ingradients : std::int32_t { Salt = 0, Sugar = 1, Peper = 2 };
ENGINE_ENUM_TABLE(Ingradients, {Ingradients::Salt, "Salt"}, {Ingradients::Sugar, "Sugar"}, {Ingradients::Peper, "Peper"})

}  // namespace Cooking
