#pragma once

#include <initializer_list>
#include <string_view>

// The jam scenes' tap targets: while a jam controller is enabled the gesture
// library picks only its scene's layers; afterwards every layer again.
namespace JamRecipe {

inline constexpr std::string_view kItemsLayer = "JamItems";
inline constexpr std::string_view kDishLayer = "JamDish";
inline constexpr std::string_view kTapLayer = "JamTap";

void PickOnly(std::initializer_list<std::string_view> layers);
void PickEveryLayer();

}  // namespace JamRecipe
