#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/app/platform.hpp"
#include "engine/core/routine.hpp"
#include "service/core/events/callback.hpp"

namespace engine {
class Asset;
}

namespace KWO {

// The one place where the service layer asks for editor services. There is
// no editor in this build: under every profile, the Editor one included,
// each operation gives the answer a player gets, and callers that are told
// "not handled" act themselves.
struct EditorBridge {
  // The Editor profile.
  static bool isEditor();
  static bool isPlaying() { return true; }
  // The editor preferences are never set.
  static bool GetBoolEditorPrefs(std::string_view /*key*/, bool defValue) { return defValue; }
  // False: the caller runs the action itself.
  static bool DelayCallIfNotPlaying(const Action& /*action*/) { return false; }
  // False: the caller starts the routine itself.
  static bool StartRoutineIfNotPlaying(const engine::RoutinePtr& /*routine*/) { return false; }
  static bool DisplayDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/,
                            std::string_view /*cancel*/) {
    return false;
  }
  static void SaveAsset(const engine::Asset& /*asset*/, std::string_view /*path*/) {}
  // The build target (under Editor the chosen one).
  static engine::Platform GetTargetPlatform();
  // The application identifier; the platform is ignored.
  static std::string GetApplicationBundle(engine::Platform platform);
  static std::shared_ptr<engine::Asset> LoadAssetAtPathOrFindType(std::string_view /*path*/) {
    return nullptr;
  }
  static std::shared_ptr<engine::Asset> TryReplaceScriptLinkInAsset(std::string_view /*path*/,
                                                                    std::string_view /*scriptInfo*/) {
    return nullptr;
  }
};

}  // namespace KWO
