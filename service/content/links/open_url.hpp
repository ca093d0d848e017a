#pragma once

#include <string>

#include "service/core/ui/pointer_click_base.hpp"

namespace KWO {

// Opens a fixed address; on iPhone the override when one is set.
class OpenURL : public PointerClickBase {
 public:
  std::string TargetURL() const;

  std::string URL = "https://maker.invalid/";
  std::string overrideForIOS;

 protected:
  void Click(engine::ui::PointerEventData& data) override;
};

}  // namespace KWO
