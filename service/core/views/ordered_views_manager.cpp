/*
 * Holds the views in a linked list running from the highest order down, with the top node in the
 * engine's module state. AddView and RemoveView edit the list and call Refresh when its top
 * changes; Refresh walks down from the top, shows the views sharing the top order, hides the
 * others and drops those that are gone or throw. A view's callback may re-enter these methods, so
 * unlinked nodes are marked as removed and keep their `low` link for walks still in progress.
 */
#include "service/core/views/ordered_views_manager.hpp"

#include <exception>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/type_name.hpp"
#include "engine/log/log.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/logging/catched_exception.hpp"

namespace KWO {

namespace {

using NodePtr = OrderedViewsManager::NodePtr;

// The flag is set before subscribing, so a nested call cannot subscribe a second time.
OrderedViewsState& State() {
  auto& state = engine::Engine::current().module_state<OrderedViewsState>();
  if (!state.subscribed) {
    state.subscribed = true;
    AdsInterop::OnFullscreenAdVisibilityChanged() += WithToken<void(bool)>(
        &state, [](bool ad_visible) { OrderedViewsManager::OnFullscreenAdVisibilityChanged(ad_visible); });
  }
  return state;
}

NodePtr& Top() { return State().topNode; }

bool IsLost(const NodePtr& node) { return node->value() == nullptr; }

// Unlinks the node; true when it was the top node.
bool Unlink(const NodePtr& node) {
  // A node can arrive here twice, for instance when a view removes itself in its callback and then
  // throws. The second call must not relink the neighbours.
  if (node->removed) return false;
  node->removed = true;
  const NodePtr above = node->up();
  if (node->low) node->low->high = above;
  if (above) {
    above->low = node->low;
    return false;
  }
  Top() = node->low;
  return true;
}

// Unlinks a node whose view is gone, with the warning.
bool DropLost(const NodePtr& node) {
  engine::log_warning("Ordered Views: The view with order " + std::to_string(node->order) +
                      " was removed from memory before `this.RemoveView()` was called.\nPlease check if you forgot "
                      "to call `this.RemoveView()` in the view's life cycle.");
  return Unlink(node);
}

// Tells the view when `force` is set or its visibility changes; false when
// the view is gone or throws.
bool TryVisibilityChange(const NodePtr& node, bool visible, bool force) {
  const std::shared_ptr<IOrderedView> view = node->value();
  if (!view) return false;
  // A new node starts with `visible` false, so a view added below the top would not be told to
  // hide without `force`.
  if (!force && node->visible == visible) return true;
  // Recorded before the call, so that a Refresh started from inside the callback does not notify
  // this view again.
  node->visible = visible;
  try {
    view->OnVisibilityChanged(visible);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Ordered View");
    return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<IOrderedView> OrderedViewRef::lock() const {
  // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing, so
  // holding the result does not keep a component alive.
  if (token_) return engine::is_alive(token_) ? std::shared_ptr<IOrderedView>(std::shared_ptr<void>(), view_) : nullptr;
  return weak_.lock();
}

bool OrderedViewsManager::global_visible() { return State().global_visible; }

NodePtr OrderedViewsManager::last() { return Top(); }

NodePtr OrderedViewsManager::lowestNode() {
  NodePtr node = Top();
  while (node && node->low) node = node->low;
  return node;
}

bool OrderedViewsManager::IsVisibilityAny() { return State().global_visible && Top() != nullptr; }

int OrderedViewsManager::GetNextOrder() { return Top() ? Top()->order + 1 : 1; }

void OrderedViewsManager::SetVisibility(bool visible) {
  auto& state = State();
  if (state.global_visible == visible) return;
  state.global_visible = visible;
  Refresh();
}

void OrderedViewsManager::OnFullscreenAdVisibilityChanged(bool ad_visible) { SetVisibility(!ad_visible); }

NodePtr OrderedViewsManager::InsertAbove(const NodePtr& below, const OrderedViewRef& view, int order) {
  auto node = std::make_shared<ViewNode>(view, order);
  if (!below) {  // at the bottom
    NodePtr lowest = lowestNode();
    if (lowest) {
      lowest->low = node;
      node->high = lowest;
    } else {
      Top() = node;
    }
    return node;
  }
  const NodePtr above = below->up();
  // Links down own their node and links up are weak, so neighbours form no ownership cycle.
  node->low = below;
  node->high = above;
  below->high = node;
  if (above) {
    above->low = node;
  } else {
    Top() = node;
  }
  return node;
}

// With orders 5, 3, 1 in the list, adding order 3 puts the new view directly above the old 3,
// while order 0 becomes 6 and goes on top. The walk continues past the insertion point, since the
// same view may already be registered further down.
void OrderedViewsManager::AddView(const OrderedViewRef& view, int order) {
  if (!view.identity()) {
    engine::log_error("Ordered Views: You trying add is NULL");
    return;
  }
  if (!Top()) {
    InsertAbove(nullptr, view, order != 0 ? order : 1);
    Refresh();
    return;
  }
  const int effective = order != 0 ? order : Top()->order + 1;
  // Remembers that a lost top was dropped: the view that moved up has not been shown yet, so the
  // exits below must call Refresh.
  bool lost_top = false;
  NodePtr insert_above;
  for (NodePtr node = Top(); node; node = node->low) {
    if (node->removed) continue;
    if (node->weakVal.identity() == view.identity()) {
      // Adding a registered view again leaves it in place if its order is unchanged or, for order
      // 0, if it already shares the top order.
      const bool move = order != 0 ? order != node->order : node->order != Top()->order;
      if (!move) {
        if (lost_top) Refresh();
        return;
      }
      // The old node goes first, so order 0 is counted from the remaining top: with 5 and 3
      // listed, adding the 3 again with 0 gives it 6.
      if (Unlink(node) || lost_top) Refresh();
      AddView(view, order);
      return;
    }
    if (IsLost(node)) {
      lost_top = DropLost(node) || lost_top;
      continue;
    }
    if (!insert_above && node->order <= effective) insert_above = node;
  }
  const NodePtr added = InsertAbove(insert_above, view, effective);
  // Equal orders go below the newcomer, so if it is not the top, a higher order stands above it
  // and it has to start hidden.
  if (added == Top()) {
    Refresh();
    return;
  }
  if (lost_top) Refresh();
  const NodePtr top = Top();
  const std::shared_ptr<IOrderedView> top_view = top->value();
  engine::log_info(
                          "Ordered Views: You added new View with low order and call hide.\nYour order: " +
                              std::to_string(effective) + " < top order: " + std::to_string(top->order) + " of " +
                              (top_view ? engine::demangled_type_name(typeid(*top_view)) : std::string()));
  if (!TryVisibilityChange(added, false, true)) Unlink(added);
}

void OrderedViewsManager::RemoveView(const OrderedViewRef& view) {
  if (!view.identity()) {
    engine::log_error("Ordered Views: You trying remove is NULL view");
    return;
  }
  bool lost_top = false;
  for (NodePtr node = Top(); node; node = node->low) {
    if (node->removed) continue;
    if (node->weakVal.identity() == view.identity()) {
      // Taking out a node below the top changes nobody's visibility, so no Refresh is needed. Lost
      // views further down stay until a later walk meets them.
      if (Unlink(node) || lost_top) Refresh();
      return;
    }
    if (IsLost(node)) lost_top = DropLost(node) || lost_top;
  }
  if (lost_top) Refresh();
}

void OrderedViewsManager::Refresh() {
  if (!Top()) return;
  int top_order = Top()->order;
  NodePtr node = Top();
  while (node) {
    if (node->removed) {
      node = node->low;
      continue;
    }
    if (IsLost(node)) {
      // Losing the top changes which order may be visible, so the walk restarts from the new top.
      // For a lower node the kept `low` link is enough.
      if (DropLost(node)) {
        node = Top();
        if (node) top_order = node->order;
        continue;
      }
      node = node->low;
      continue;
    }
    const bool visible = State().global_visible && node->order == top_order;
    if (!TryVisibilityChange(node, visible, false)) {
      Unlink(node);
      // If a view fails while being shown, the highest order may have changed. With 5 and 3, a
      // throwing 5 is dropped and the restart shows 3; views already in the right state are not
      // called again.
      if (visible) {
        node = Top();
        if (node) top_order = node->order;
        continue;
      }
    }
    node = node->low;
  }
}

}  // namespace KWO
