#pragma once

#include <string>

#include "service/core/container/agent_object.hpp"

namespace KWO {

// A one-line text placed at an anchor of the screen, from the resource
// template "ServiceMessage" (a text among its children). Without the template
// Show gives nothing and every operation returns at once.
class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  static constexpr const char* kTemplate = "ServiceMessage";

  // Shows the message; a positive duration hides it after that many scaled seconds.
  static engine::Ref<ServiceMessage> Show(const std::string& message, float duration = 0);
  static void Hide(float delay = 0);

  // Upper left 0 to lower right 8, row by row.
  ServiceMessage& SetPosition(int anchor);
  ServiceMessage& SetAlligment(int anchor);
  ServiceMessage& SetMessage(const std::string& text);

  std::string message;
  int position = 4;
  int alignment = 4;

 private:
  void HideLater(float delay);
  engine::RoutineHandle hide_job_;
};

}  // namespace KWO
