#pragma once

#include <string_view>

namespace KWO {

// What the service layer asks of the editor. There is no editor in this
// build, so the editor preferences are never set.
struct EditorBridge {
  static bool GetBoolEditorPrefs(std::string_view /*key*/, bool defValue) { return defValue; }
};

}  // namespace KWO
