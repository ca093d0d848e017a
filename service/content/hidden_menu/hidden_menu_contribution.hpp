#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/contribution_table.hpp"
#include "engine/text/enum_table.hpp"

namespace engine::ui {
class RectTransform;
}

namespace KWO::Utility {

// What a contribution to the hidden menu adds.
enum class HiddenMenuExtension : std::uint8_t { BuildInfo = 0, Utility = 1, GUILine = 2, GUIBlock = 3, OnClosed = 4 };
ENGINE_ENUM_TABLE(HiddenMenuExtension, {HiddenMenuExtension::BuildInfo, "BuildInfo"},
                  {HiddenMenuExtension::Utility, "Utility"}, {HiddenMenuExtension::GUILine, "GUILine"},
                  {HiddenMenuExtension::GUIBlock, "GUIBlock"}, {HiddenMenuExtension::OnClosed, "OnClosed"})

// One row of the hidden menu's contribution table: its kind, its priority
// (higher first), the declaring class's full name and method name, and the
// function of the kind's shape (only that one is set).
struct HiddenMenuContribution {
  using BuildInfoFunction = std::function<void(std::string&)>;
  using RectFunction = std::function<void(engine::ui::RectTransform&)>;
  using BlockFunction = std::function<float(engine::ui::RectTransform&, float)>;
  using ClosedFunction = std::function<void()>;

  static HiddenMenuContribution BuildInfo(int priority, std::string type, std::string method, BuildInfoFunction f);
  static HiddenMenuContribution Utility(int priority, std::string type, std::string method, RectFunction f);
  static HiddenMenuContribution GUILine(int priority, std::string type, std::string method, RectFunction f);
  static HiddenMenuContribution GUIBlock(int priority, std::string type, std::string method, BlockFunction f);
  static HiddenMenuContribution OnClosed(int priority, std::string type, std::string method, ClosedFunction f);

  HiddenMenuExtension type = HiddenMenuExtension::BuildInfo;
  int priority = 0;
  std::string declaring_type;
  std::string method;
  BuildInfoFunction build_info;
  RectFunction attach;
  BlockFunction block;
  ClosedFunction closed;
};

// The process-wide table each layer's registration function fills.
using HiddenMenuContributions = engine::ContributionTable<HiddenMenuContribution>;

// The rows by descending priority; equal priorities keep their order.
std::vector<HiddenMenuContribution> SortedByPriority(std::span<const HiddenMenuContribution> rows);

// Runs `call` on the row; a failure is logged as "Hidden menu attach <kind>
// extension failed. Target: <class>.<method>" carrying it, and gives false.
bool AttachGuarded(const HiddenMenuContribution& row, const std::function<void()>& call);

}  // namespace KWO::Utility
