#pragma once

namespace KWO {

// Registers the jam dish's components, their authored fields and the
// methods scenes and clips call (the classic registration calls it).
void RegisterJamTypes();

}  // namespace KWO
