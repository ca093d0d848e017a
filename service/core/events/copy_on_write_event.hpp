#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "service/core/events/callback.hpp"

namespace KWO {

template <class Sig>
class CopyOnWriteEvent;

// A multicast event whose handler list is immutable: subscribing and
// unsubscribing replace the whole list through a compare-and-exchange loop
// (no lock), and a raise walks the list it found when it began. Handlers
// are compared by identity; an equal one is removed once per unsubscribe.
template <class... Args>
class CopyOnWriteEvent<void(Args...)> {
 public:
  using Handler = Callback<void(Args...)>;
  using List = std::vector<Handler>;

  CopyOnWriteEvent() = default;
  CopyOnWriteEvent(const CopyOnWriteEvent&) = delete;
  CopyOnWriteEvent& operator=(const CopyOnWriteEvent&) = delete;

  CopyOnWriteEvent& operator+=(Handler handler) {
    if (!handler) return *this;
    Replace([&](List& list) {
      list.push_back(handler);
      return true;
    });
    return *this;
  }

  CopyOnWriteEvent& operator-=(const Handler& handler) {
    Replace([&](List& list) {
      const auto found = std::find(list.rbegin(), list.rend(), handler);
      if (found == list.rend()) return false;
      list.erase(std::next(found).base());
      return true;
    });
    return *this;
  }

  // The handlers as they are now; later changes make a new list.
  std::shared_ptr<const List> Snapshot() const { return list_.load(); }
  bool HasHandlers() const {
    const std::shared_ptr<const List> list = Snapshot();
    return list && !list->empty();
  }

  // Calls every handler of the snapshot through `guard(handler)`, which runs
  // the call and deals with what it throws.
  template <class Guard>
  void InvokeEach(Guard&& guard) const {
    const std::shared_ptr<const List> list = Snapshot();
    if (!list) return;
    for (const Handler& handler : *list) guard(handler);
  }

 private:
  // `edit` changes a copy of the current list and says whether it changed it.
  template <class Edit>
  void Replace(Edit&& edit) {
    std::shared_ptr<const List> current = list_.load();
    while (true) {
      auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      if (!edit(*next)) return;
      if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace KWO
