#pragma once

#include <cstdint>

#include "game/pizza/data/pizza_names.hpp"

// The kitchen's preference keys over the engine's store: 32-bit ints,
// visible at once, written to disk by the store.
namespace PrefsHelper {

inline constexpr const char* kPizzaIdKey = "ID_FOR_COOK";

std::int32_t GetPizzaIDToCook();
void SetPizzaIDToCook(std::int32_t id);
void RemovePizzaID();
// The stored id as a pizza name; outside 0..11 an out-of-range error naming the id.
PizzaType::PizzaName GetPizzaNameToCook();

void UnlockStorageZone();
void UnlockHallZone();
void UnlockKitchenZone();
void UnlockMopedZone();
// True when the zone's value is exactly 1.
bool IsStorageZoneUnlocked();
bool IsHallZoneUnlocked();
bool IsKitchenZoneUnlocked();
bool IsMopedZoneUnlocked();

void SetKitchenZoneIntro();
// True when the stored value is not 0.
bool WasKitchenZoneIntro();

}  // namespace PrefsHelper
