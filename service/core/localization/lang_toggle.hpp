#pragma once

#include "engine/core/script.hpp"
#include "service/core/settings/language.hpp"

namespace KWO {

// One language of the selection list: shown only for an available
// language, on while it is the current one; switching it on sets the
// language. It sets itself up at its first frame, so that a spawned toggle
// has its language by then.
class LangToggle : public engine::Script {
 public:
  void start() override;
  void OnValueChanged(bool enabled);

  Languages::Language lang = Languages::Language::None;
};

}  // namespace KWO
