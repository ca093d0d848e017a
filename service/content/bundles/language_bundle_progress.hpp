#pragma once

#include "engine/core/ref.hpp"
#include "service/content/bundles/bundle_loading_progress.hpp"
#include "service/core/settings/language.hpp"

namespace KWO {
class LangButton;
}

namespace KWO::AssetBundles {

// The download overlay of the language button: while a language bundle
// loads, the button is greyed and the child image shows the flag of the
// language being loaded, filled by the progress; once loaded all goes back.
class LanguageBundleProgress : public BundleLoadingProgress {
 public:
  void Init() override;
  void start() override;
  void on_destroy() override;
  void OnDone() override;

  void OnTargetChanged(Languages::Language lang);

  engine::Ref<LangButton> langButton;
};

}  // namespace KWO::AssetBundles
