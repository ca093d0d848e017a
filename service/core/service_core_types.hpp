#pragma once

namespace KWO {

// Registers the service core's component and data types and its start-up
// hook rows. The app and the test main call it once, after the engine's.
void RegisterServiceCoreTypes();

}  // namespace KWO
