#pragma once

namespace KWO {

// Registers the cake chain's dough level and decoration table (called from
// RegisterGameClassicTypes).
void RegisterCakeTypes();

}  // namespace KWO
