/*
 * Builds rows for the hidden menu, orders them and runs their functions behind a guard. The
 * factories share Row, which sets the kind and the one matching function slot; code that runs a
 * row must pick the slot by its kind. An extension that fails is logged, and the caller can go on
 * with the others.
 */
#include "service/content/hidden_menu/hidden_menu_contribution.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "service/core/logging/catched_exception.hpp"

namespace KWO::Utility {

namespace {

// A row of the kind with its function in the kind's slot.
template <class F>
HiddenMenuContribution Row(HiddenMenuExtension type, int priority, std::string declaring_type, std::string method,
                           F HiddenMenuContribution::*slot, F function) {
  HiddenMenuContribution row;
  row.type = type;
  row.priority = priority;
  row.declaring_type = std::move(declaring_type);
  row.method = std::move(method);
  // The slot pointer chooses the member to fill. F is deduced from both the slot and the function,
  // so a function of another shape does not compile; the other slots stay empty.
  row.*slot = std::move(function);
  return row;
}

}  // namespace

// `type` is the declaring class's name here, not the kind.
HiddenMenuContribution HiddenMenuContribution::BuildInfo(int priority, std::string type, std::string method,
                                                         BuildInfoFunction f) {
  return Row(HiddenMenuExtension::BuildInfo, priority, std::move(type), std::move(method),
             &HiddenMenuContribution::build_info, std::move(f));
}

HiddenMenuContribution HiddenMenuContribution::Utility(int priority, std::string type, std::string method,
                                                       RectFunction f) {
  return Row(HiddenMenuExtension::Utility, priority, std::move(type), std::move(method), &HiddenMenuContribution::attach,
             std::move(f));
}

// Shares the `attach` slot with Utility, so only the kind tells the two apart.
HiddenMenuContribution HiddenMenuContribution::GUILine(int priority, std::string type, std::string method,
                                                       RectFunction f) {
  return Row(HiddenMenuExtension::GUILine, priority, std::move(type), std::move(method), &HiddenMenuContribution::attach,
             std::move(f));
}

HiddenMenuContribution HiddenMenuContribution::GUIBlock(int priority, std::string type, std::string method,
                                                        BlockFunction f) {
  return Row(HiddenMenuExtension::GUIBlock, priority, std::move(type), std::move(method), &HiddenMenuContribution::block,
             std::move(f));
}

HiddenMenuContribution HiddenMenuContribution::OnClosed(int priority, std::string type, std::string method,
                                                        ClosedFunction f) {
  return Row(HiddenMenuExtension::OnClosed, priority, std::move(type), std::move(method),
             &HiddenMenuContribution::closed, std::move(f));
}

std::vector<HiddenMenuContribution> SortedByPriority(std::span<const HiddenMenuContribution> rows) {
  std::vector<HiddenMenuContribution> sorted(rows.begin(), rows.end());
  // The comparison must stay strict, since a sort needs equal items to compare false both ways.
  // Priorities 5, 10, 5 give 10, then the two fives in their given order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const HiddenMenuContribution& a, const HiddenMenuContribution& b) { return a.priority > b.priority; });
  return sorted;
}

bool AttachGuarded(const HiddenMenuContribution& row, const std::function<void()>& call) {
  // Catches std::exception only; anything else thrown passes through. What the call did before it
  // threw is not undone.
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    Utils::LogException(e, "Hidden menu attach " + engine::enum_name(row.type) +
                               " extension failed. Target: " + row.declaring_type + "." + row.method);
  }
  return false;
}

}  // namespace KWO::Utility
