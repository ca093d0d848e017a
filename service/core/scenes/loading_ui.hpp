#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace KWO {

// A piece of the fade's loading UI: while enabled it follows the scene
// loader's progress; each time it is enabled it starts from its empty look.
class LoadingProgressView : public engine::Component {
 public:
  void on_enable() override;
  void on_disable() override;

 protected:
  virtual void ShowEmpty() = 0;
  virtual void ShowProgress(float progress) = 0;
};

// A fill image whose fill amount is the progress.
class LoadingIndicator final : public LoadingProgressView {
 public:
  void awake() override;
  engine::Ref<engine::ui::Image> indicator;

 protected:
  void ShowEmpty() override;
  void ShowProgress(float progress) override;
};

// A text with the progress as a percentage with one decimal ("45.0%").
class LoadingPercent final : public LoadingProgressView {
 public:
  void awake() override;
  engine::Ref<engine::ui::Text> percent_field;

 protected:
  void ShowEmpty() override;
  void ShowProgress(float progress) override;
};

// A bar whose right edge follows the progress.
class LoadingProgressRect final : public LoadingProgressView {
 public:
  void awake() override;
  engine::Ref<engine::ui::RectTransform> transform;

 protected:
  void ShowEmpty() override;
  void ShowProgress(float progress) override;
};

}  // namespace KWO
