#include "service/content/bundles/managed_bundle.hpp"

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"

namespace KWO::AssetBundles {

void ManagedBundle::Register() {
  engine::register_value_type<ManagedBundle>(
      {.short_name = "ManagedBundle", .full_name = "KWO.AssetBundles.ManagedBundle", .module = "service_content"});
  using B = ManagedBundle;
  engine::describe<B>()
      .field("path", &B::path)
      .field("versionFolder", &B::versionFolder)
      .field("allowRestartAfterErrorAttemts", &B::allowRestartAfterErrorAttemts)
      .field("dependentScenesArray", &B::dependentScenesArray)
      .field("dependentAllScenes", &B::dependentAllScenes)
      .field("localized", &B::localized)
      .field("awakePrepare", &B::awakePrepare)
      .field("unloadOnOtherScenes", &B::unloadOnOtherScenes);
}

}  // namespace KWO::AssetBundles
