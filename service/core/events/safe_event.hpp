#pragma once

#include <algorithm>
#include <exception>
#include <list>
#include <memory>
#include <vector>

#include "engine/log/log.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/logging/catched_exception.hpp"

namespace KWO {

template <class Sig>
inline constexpr bool kAlwaysFalse = false;

template <class Sig>
class SafeEvent {
  static_assert(kAlwaysFalse<Sig>, "SafeEvent takes a callback type such as void() or void(bool).");
};

// The multicast event of the service layer. Handlers are kept in subscription
// order and compared by identity, so an equal handler is subscribed once. A
// handler that fails is logged with the prefix "SafeEvent" and, in Invoke,
// unsubscribed; the raising code never sees the failure. A default event and
// an emptied one are the same state. Main thread only.
template <class... Args>
class SafeEvent<void(Args...)> {
 public:
  using Handler = Callback<void(Args...)>;

  SafeEvent() = default;
  SafeEvent(Handler handler) { *this += std::move(handler); }  // NOLINT(google-explicit-constructor)
  // Events are owned in one place; a copy would share the handler list.
  SafeEvent(const SafeEvent&) = delete;
  SafeEvent& operator=(const SafeEvent&) = delete;
  SafeEvent(SafeEvent&&) noexcept = default;
  SafeEvent& operator=(SafeEvent&&) noexcept = default;

  SafeEvent& operator+=(Handler handler) {
    if (!handler || Find(handler) != nullptr) return *this;
    if (!list_) list_ = std::make_shared<List>();
    list_->nodes.push_back(Node{std::move(handler)});
    return *this;
  }

  SafeEvent& operator-=(const Handler& handler) {
    if (Node* node = Find(handler)) Remove(*list_, *node);
    return *this;
  }

  explicit operator bool() const { return Count() > 0; }

  int Count() const {
    if (!list_) return 0;
    return static_cast<int>(std::count_if(list_->nodes.begin(), list_->nodes.end(),
                                          [](const Node& node) { return !node.removed; }));
  }

  void Clear() {
    if (list_) DropAll(list_);
    list_.reset();
  }

  // Calls every handler. The successor of each node is taken before its call:
  // a handler added during the walk runs in it unless it was added while the
  // last handler ran; one removed before its turn is not called.
  void Invoke(Args... args) {
    const std::shared_ptr<List> list = list_;
    if (!list) return;
    WalkScope scope(list);
    auto& nodes = list->nodes;
    auto it = NextLive(nodes, nodes.begin());
    while (it != nodes.end()) {
      const auto next = NextLive(nodes, std::next(it));
      if (!CallGuarded(it->handler, "SafeEvent remove with TargetInvocationException: ", args...)) {
        Remove(*list, *it);
      }
      it = NextLive(nodes, next);
    }
  }

  // Calls every handler once and unsubscribes them all; handlers subscribed
  // during the call stay for later raises.
  void InvokeAndClear(Args... args) {
    if (Count() == 0) return;
    const std::shared_ptr<List> detached = std::exchange(list_, std::make_shared<List>());
    {
      WalkScope scope(detached);
      for (const Node& node : detached->nodes) {
        if (!node.removed) CallGuarded(node.handler, "SafeEvent TargetInvocationException: ", args...);
      }
    }
    DropAll(detached);
  }

  std::list<Handler> CopyToList() const {
    std::list<Handler> out;
    ForEachLive([&](const Handler& handler) { out.push_back(handler); });
    return out;
  }
  std::vector<Handler> GetInvocationList() const {
    std::vector<Handler> out;
    ForEachLive([&](const Handler& handler) { out.push_back(handler); });
    return out;
  }

 private:
  struct Node {
    Handler handler;
    bool removed = false;
  };
  // Nodes removed while a walk holds the list are only marked; the last walk
  // to leave erases them, so no walk ever holds a dangling node.
  struct List {
    std::list<Node> nodes;
    int walkers = 0;
  };
  using Iterator = typename std::list<Node>::iterator;

  class WalkScope {
   public:
    explicit WalkScope(std::shared_ptr<List> list) : list_(std::move(list)) { ++list_->walkers; }
    ~WalkScope() {
      if (--list_->walkers == 0) std::erase_if(list_->nodes, [](const Node& node) { return node.removed; });
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

   private:
    std::shared_ptr<List> list_;
  };

  static Iterator NextLive(std::list<Node>& nodes, Iterator from) {
    return std::find_if(from, nodes.end(), [](const Node& node) { return !node.removed; });
  }

  static void Remove(List& list, Node& node) {
    if (list.walkers > 0) {
      node.removed = true;
    } else {
      list.nodes.remove_if([&](const Node& other) { return &other == &node; });
    }
  }

  static void DropAll(const std::shared_ptr<List>& list) {
    if (list->walkers > 0) {
      for (Node& node : list->nodes) node.removed = true;
    } else {
      list->nodes.clear();
    }
  }

  // Returns whether the handler completed.
  static bool CallGuarded(const Handler& handler, std::string_view unknown_failure_text, Args&... args) noexcept {
    try {
      handler(args...);
      return true;
    } catch (const std::exception& e) {
      Utils::LogException(e, "SafeEvent");
    } catch (...) {
      engine::log_info(std::string(unknown_failure_text) + "unknown exception");
    }
    return false;
  }

  Node* Find(const Handler& handler) const {
    if (!list_) return nullptr;
    for (Node& node : list_->nodes) {
      if (!node.removed && node.handler == handler) return &node;
    }
    return nullptr;
  }

  template <class Visit>
  void ForEachLive(Visit&& visit) const {
    if (!list_) return;
    for (const Node& node : list_->nodes) {
      if (!node.removed) visit(node.handler);
    }
  }

  std::shared_ptr<List> list_;
};

}  // namespace KWO
