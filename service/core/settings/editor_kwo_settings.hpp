#pragma once

#include <memory>
#include <string>

#include "engine/app/platform.hpp"
#include "engine/data/data_asset.hpp"

namespace KWO {

// The settings that exist only in the editor, with their defaults.
class EditorKWOSettingsData : public engine::DataAsset {
 public:
  // Content addresses point to the editor's local bundle folder.
  bool always_local_url_in_editor = true;
  bool project_visualisation = true;
  bool check_version_prototype = true;
  // Content bundles are used inside the editor.
  bool allow_asset_bundles_in_editor = false;
  // The editor's folders of built bundles and of bundle sources.
  std::string path_buffer_bundles;
  std::string path_reses_assetbundles;
  std::string name_multilanguage_sounds_folder = "MultiLanguage";
  std::string name_nonlanguage_sounds_folder = "NonLanguage";
  std::string cis_application_name;
  std::string path_game_folder;
  engine::Platform target_editor_platform = engine::Platform::Android;
};

// The editor's settings. There is no editor in this build, so they are
// empty under every profile and every reader treats the editor options as off.
struct EditorKWOSettings {
  static constexpr const char* kTypeName = "KWO.Linker.EditorKWOSettingsData, KWO.Core.Logic";

  static std::shared_ptr<const EditorKWOSettingsData> settings() { return nullptr; }
};

// Registers the editor settings asset.
void RegisterEditorSettingsTypes();

}  // namespace KWO
