#pragma once

namespace KWO {

// Registers the dessert scenes' components (sponge cake, eclairs, smoothie),
// their authored fields and the receiver events their clips fire. Called from
// the classic kitchen's registration.
void RegisterDessertTypes();

}  // namespace KWO
