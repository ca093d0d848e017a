/*
 * Keeps event fields in a vector that is searched from the front, which preserves insertion order,
 * and turns single values into text.
 */
#include "service/core/analytics/analytics_fields.hpp"

#include <algorithm>

#include "engine/core/errors.hpp"
#include "engine/text/number_text.hpp"

namespace KWO {

// The visitor has one exact overload per alternative, so a bool prints as a word and is not
// converted to a number.
std::string AnalyticsValueText(const AnalyticsValue& value) {
  struct Text {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return std::string(engine::text::bool_text(b)); }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(float f) const { return engine::text::format_float(f); }
    std::string operator()(double d) const { return engine::text::format_double(d); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Text{}, value);
}

AnalyticsFields::AnalyticsFields(std::initializer_list<Entry> entries) {
  // Goes through Add, so a repeated name in the list throws here as well.
  for (const Entry& entry : entries) Add(entry.first, entry.second);
}

void AnalyticsFields::Add(std::string name, AnalyticsValue value) {
  // Checked before the append, so a refused name leaves the fields unchanged. The check scans all
  // entries: a fifth name is compared with the four before it.
  if (Contains(name)) throw engine::ArgumentError("An item with the same key has already been added. Key: " + name);
  entries_.emplace_back(std::move(name), std::move(value));
}

bool AnalyticsFields::Contains(std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.first == name; });
}

// The reference points into the vector, so a later Add may invalidate it.
const AnalyticsValue& AnalyticsFields::at(std::string_view name) const {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.first == name; });
  if (found == entries_.end()) throw engine::ArgumentError("The given key was not present: " + std::string(name));
  return found->second;
}

}  // namespace KWO
