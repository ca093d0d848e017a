#pragma once

namespace KWO {

// The screen's width / height as a 32-bit float.
float ScreenAspect();

}  // namespace KWO
