#pragma once

namespace KWO {

// Registers the content services' data types. The app and the test mains
// call it once, after the service core's.
void RegisterServiceContentTypes();

}  // namespace KWO
