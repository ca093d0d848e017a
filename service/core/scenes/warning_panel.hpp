#pragma once

#include "service/core/container/agent_object.hpp"

namespace KWO {

// The modal warning panel from the resource template "WarningPanel". Only the
// no-connection form is reached from here; without the template every call
// logs the agent's warning and returns at once.
class WarningPanel final : public AgentObject<WarningPanel> {
 public:
  static constexpr const char* kTemplate = "WarningPanel";

  static void ShowNoConnection(bool layer_above_fade, bool isOrderedView);
};

}  // namespace KWO
