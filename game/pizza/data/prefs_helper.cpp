/*
 * Keeps the kitchen's progress as small integers in the engine's preference store: the pizza
 * chosen for cooking, four zone unlocks and one intro flag. Each call goes straight to the store
 * of the current engine, with nothing cached here, so an engine must be running. A missing key
 * reads as 0, which means locked, intro not seen, or pizza 0.
 */
#include "game/pizza/data/prefs_helper.hpp"

#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/prefs/preference_store.hpp"

namespace PrefsHelper {

namespace {

engine::PreferenceStore& Prefs() { return engine::Engine::current().prefs(); }

void Unlock(std::string_view key) { Prefs().set_int(key, 1); }
bool IsUnlocked(std::string_view key) { return Prefs().get_int(key, 0) == 1; }

constexpr std::string_view kStorageZone = "StorageZone";
constexpr std::string_view kHallZone = "HallZone";
constexpr std::string_view kKitchenZone = "KitchenZone";
constexpr std::string_view kMopedZone = "MopedZone";
constexpr std::string_view kKitchenZoneIntro = "KitchenZoneIntro";

}  // namespace

std::int32_t GetPizzaIDToCook() { return Prefs().get_int(kPizzaIdKey, 0); }

void SetPizzaIDToCook(std::int32_t id) { Prefs().set_int(kPizzaIdKey, id); }

void RemovePizzaID() { Prefs().delete_key(kPizzaIdKey); }

PizzaType::PizzaName GetPizzaNameToCook() {
  const std::int32_t id = GetPizzaIDToCook();
  // The store can hold any integer, so both ends are checked before the cast: 11 passes, 12 and -1
  // throw. An id that was never set reads as 0 and passes too.
  if (id < 0 || id >= PizzaType::kPizzaCount) {
    throw engine::ArgumentOutOfRangeError(
        "id", "The pizza ID: " + std::to_string(id) + " is out of range! (enum: PizzaType.PizzaName)");
  }
  return static_cast<PizzaType::PizzaName>(id);
}

void UnlockStorageZone() { Unlock(kStorageZone); }
void UnlockHallZone() { Unlock(kHallZone); }
void UnlockKitchenZone() { Unlock(kKitchenZone); }
void UnlockMopedZone() { Unlock(kMopedZone); }
bool IsStorageZoneUnlocked() { return IsUnlocked(kStorageZone); }
bool IsHallZoneUnlocked() { return IsUnlocked(kHallZone); }
bool IsKitchenZoneUnlocked() { return IsUnlocked(kKitchenZone); }
bool IsMopedZoneUnlocked() { return IsUnlocked(kMopedZone); }

void SetKitchenZoneIntro() { Unlock(kKitchenZoneIntro); }
bool WasKitchenZoneIntro() { return Prefs().get_int(kKitchenZoneIntro, 0) != 0; }

}  // namespace PrefsHelper
