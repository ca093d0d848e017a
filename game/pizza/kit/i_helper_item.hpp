#pragma once

#include "engine/core/delegate.hpp"

namespace Game::Scripts::Vorlo {

// Something that gives hints (in the kitchen, every cooking step). It raises
// ActiveHelper when its tips may start, RestoreHelper when the child acted
// and InactiveHelper when tips must stop; ShowTip starts one tip, StopTip ends
// it, DoInsteadPlayer acts for the child.
class IHelperItem {
 public:
  using Handler = engine::Delegate<void()>;

  virtual ~IHelperItem() = default;
  virtual void AddActiveHelper(Handler handler) = 0;
  virtual void RemoveActiveHelper(const Handler& handler) = 0;
  virtual void AddRestoreHelper(Handler handler) = 0;
  virtual void RemoveRestoreHelper(const Handler& handler) = 0;
  virtual void AddInactiveHelper(Handler handler) = 0;
  virtual void RemoveInactiveHelper(const Handler& handler) = 0;
  virtual void ShowTip() = 0;
  virtual void OnRestoreHelper() = 0;
  virtual void StopTip() = 0;
  virtual void DoInsteadPlayer() = 0;
};

}  // namespace Game::Scripts::Vorlo
