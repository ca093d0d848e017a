#pragma once

#include <string>

#include "service/core/ui/pointer_click_base.hpp"

namespace KWO {

// Opens the privacy policy, or the terms of use, of the running platform as
// the settings give them; with no address the button disappears at the first
// frame.
class OpenPolicyURL : public PointerClickBase {
 public:
  void start() override;
  std::string GetURL() const;

  bool openTermsOfUse = false;

 protected:
  void Click(engine::ui::PointerEventData& data) override;
};

}  // namespace KWO
