#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace KWO {

// The comma-separated text table: a header line naming the columns, then one
// row per line. Cells are split at commas outside double quotes; a cell loses
// its surrounding quotes and every backslash, and reads as a whole number, a
// decimal number or text.
struct CSVReader {
  using Value = std::variant<std::int64_t, double, std::string>;
  using Row = std::map<std::string, Value, std::less<>>;

  // A comma followed by an even number of double quotes up to the line's end.
  static constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr const char* LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";

  // Rows of the data lines whose first cell is not empty.
  static std::vector<Row> Read(std::string_view text);
};

// A cell value's text form, trimmed of white space ("007" reads as 7, "7").
std::string CellText(const CSVReader::Value& value);

}  // namespace KWO
