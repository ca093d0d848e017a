/*
 * Registers the editor settings type and its fields, so that the type is known by name even though
 * EditorKWOSettings hands out no instance of it.
 */
#include "service/core/settings/editor_kwo_settings.hpp"

#include "engine/data/describe.hpp"

namespace KWO {

void RegisterEditorSettingsTypes() {
  engine::register_data_asset<EditorKWOSettingsData>({.short_name = "EditorKWOSettingsData",
                                                      .full_name = "KWO.EditorKWOSettingsData",
                                                      .module = "service_core"});
  using S = EditorKWOSettingsData;
  // The strings repeat the member names of EditorKWOSettingsData one to one. A member added to the
  // class needs a row here to be described; its default stays in the class.
  engine::describe<S>()
      .field("always_local_url_in_editor", &S::always_local_url_in_editor)
      .field("project_visualisation", &S::project_visualisation)
      .field("check_version_prototype", &S::check_version_prototype)
      .field("allow_asset_bundles_in_editor", &S::allow_asset_bundles_in_editor)
      .field("path_buffer_bundles", &S::path_buffer_bundles)
      .field("path_reses_assetbundles", &S::path_reses_assetbundles)
      .field("name_multilanguage_sounds_folder", &S::name_multilanguage_sounds_folder)
      .field("name_nonlanguage_sounds_folder", &S::name_nonlanguage_sounds_folder)
      .field("cis_application_name", &S::cis_application_name)
      .field("path_game_folder", &S::path_game_folder)
      .field("target_editor_platform", &S::target_editor_platform);
}

}  // namespace KWO
