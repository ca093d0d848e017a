#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"

namespace KWO {

// The service UI demo scene's driver: spins `spinner` with a scaled tween (so
// a pause shows) and opens the warning panel's canned forms one after the
// other from a button.
class ServiceUiDemo : public engine::Script {
 public:
  static constexpr int kForms = 4;

  void start() override;
  // Closes the shared warning panel and opens the next form.
  void ShowNextWarning();

  engine::Ref<engine::Transform> spinner;
  int next_form = 0;
};

}  // namespace KWO
