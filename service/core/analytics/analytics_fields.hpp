#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace KWO {

// One field value of an analytics event; the message parser gives text,
// 32-bit integers and single-precision numbers, callers may pass any of these.
using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// The text form of a value in logs: numbers in their shortest form,
// "True"/"False", nothing for null.
std::string AnalyticsValueText(const AnalyticsValue& value);

// The fields of an event: names with values in insertion order, each name once.
class AnalyticsFields {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsFields() = default;
  // Throws engine::ArgumentError for a repeated name.
  AnalyticsFields(std::initializer_list<Entry> entries);

  // Throws engine::ArgumentError when the name is there already.
  void Add(std::string name, AnalyticsValue value);
  bool Contains(std::string_view name) const;
  // The value of a name; throws engine::ArgumentError when it is missing.
  const AnalyticsValue& at(std::string_view name) const;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const AnalyticsFields&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace KWO
