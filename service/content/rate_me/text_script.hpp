#pragma once

#include <string>

#include "engine/core/script.hpp"

namespace RateMePlugin {

// The dialog's question, looked up each time it is enabled.
class TextScript : public engine::Script {
 public:
  void on_enable() override;

  std::string localizationKey = "kwo_rateme_dialogue";
};

}  // namespace RateMePlugin
