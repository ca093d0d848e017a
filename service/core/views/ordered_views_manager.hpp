#pragma once

#include <concepts>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/life_token.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// An overlay view that the ordered views show and hide.
class IOrderedView {
 public:
  virtual ~IOrderedView() = default;
  virtual void OnVisibilityChanged(bool visible) = 0;
};

// A weak reference to a view: a component through its life token, any other
// view through a weak pointer. The list of views never keeps one alive.
class OrderedViewRef {
 public:
  OrderedViewRef(std::nullptr_t) {}  // NOLINT: a null view is refused with an error
  template <class T>
    requires(std::derived_from<T, engine::Component> && std::derived_from<T, IOrderedView>)
  OrderedViewRef(T* view) : view_(view), token_(view ? view->life_token() : nullptr) {}  // NOLINT
  template <std::derived_from<IOrderedView> T>
  OrderedViewRef(const std::shared_ptr<T>& view) : view_(view.get()), weak_(view) {}  // NOLINT

  IOrderedView* identity() const { return view_; }
  // The view while it lives, held for the duration of a call; null once gone.
  std::shared_ptr<IOrderedView> lock() const;

 private:
  IOrderedView* view_ = nullptr;
  engine::LifeTokenPtr token_;
  std::weak_ptr<IOrderedView> weak_;
};

// Keeps the overlay views in one list by order and lets only the views of the
// highest order present be visible; every view hides while a fullscreen ad
// shows. Main thread only.
class OrderedViewsManager {
 public:
  class ViewNode;
  using NodePtr = std::shared_ptr<ViewNode>;

  // Order 0 means one above the current top.
  static void AddView(const OrderedViewRef& view, int order);
  static void RemoveView(const OrderedViewRef& view);
  static void Refresh();
  static void SetVisibility(bool visible);
  static void OnFullscreenAdVisibilityChanged(bool ad_visible);
  static bool IsVisibilityAny();
  static int GetNextOrder();
  static NodePtr lowestNode();
  static NodePtr first() { return lowestNode(); }
  static NodePtr last();
  static bool global_visible();

 private:
  static NodePtr InsertAbove(const NodePtr& below, const OrderedViewRef& view, int order);
};

// One registered view. Removed nodes keep their link down, so a walk that
// stands on a node removed meanwhile still finds its way to the bottom.
class OrderedViewsManager::ViewNode {
 public:
  ViewNode(OrderedViewRef view, int order) : order(order), weakVal(std::move(view)) {}

  NodePtr down() const { return low; }
  NodePtr Previous() const { return low; }
  NodePtr up() const { return high.lock(); }
  NodePtr Next() const { return up(); }
  std::shared_ptr<IOrderedView> value() const { return weakVal.lock(); }

  std::weak_ptr<ViewNode> high;
  int order;
  NodePtr low;
  OrderedViewRef weakVal;
  bool visible = false;
  bool removed = false;
};

struct OrderedViewsState {
  explicit OrderedViewsState(engine::Engine&) {}
  bool global_visible = true;
  bool subscribed = false;
  OrderedViewsManager::NodePtr topNode;
};

}  // namespace KWO
