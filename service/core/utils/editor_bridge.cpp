/*
 * Forwards the queries that depend on engine facts to Utils; the fixed answers stay inline in the
 * header.
 */
#include "service/core/utils/editor_bridge.hpp"

#include "service/core/utils/utils.hpp"

namespace KWO {

bool EditorBridge::isEditor() {
  return Utils::isEditor();
}

engine::Platform EditorBridge::GetTargetPlatform() {
  return Utils::GetTargetPlatform();
}

std::string EditorBridge::GetApplicationBundle(engine::Platform platform) {
  return Utils::GetApplicationBundle(platform);
}

}  // namespace KWO
