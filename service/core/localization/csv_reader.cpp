/*
 * Turns comma-separated text into rows keyed by column name. Read cuts the text into lines and the
 * lines into cells, and CleanCell gives each kept cell its type. The pieces are views into the
 * caller's text, so characters are copied only when a row stores its key and value.
 */
#include "service/core/localization/csv_reader.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/text/number_text.hpp"
#include "engine/text/utf8.hpp"

namespace KWO {

namespace {

// Gives one more piece than there are breaks: "a\n\nb" gives "a", "" and "b", and a trailing break
// leaves an empty last line, which Read skips.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    const char pair = c == '\n' ? '\r' : '\n';
    // Skips the second half of a two-character break, which would otherwise add an empty line.
    if (i + 1 < text.size() && text[i + 1] == pair) ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Splits at the commas with an even number of quotes after them.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  // Counting all quotes first lets one pass do the split. In `"a,b",c` one quote is left at the
  // first comma, so it stays in the cell; none is left at the second, which splits.
  std::size_t quotes_after = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotes_after;
    if (line[i] == ',' && quotes_after % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}

template <class T>
bool ParseWhole(std::string_view text, T& value) {
  // std::from_chars also accepts "inf" and "nan" as doubles; asking for a digit keeps such words
  // as text.
  if (text.empty() || !std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return false;
  }
  const char* first = text.data();
  // std::from_chars takes no leading plus sign.
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  // The number must use up the whole text, so "12abc" stays text.
  return error == std::errc() && end == text.data() + text.size();
}

CSVReader::Value CleanCell(std::string_view cell) {
  while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
  std::string text(cell);
  std::erase(text, '\\');
  // Whole numbers are tried first: "12" becomes an integer, while "1.5" stops at the point and
  // becomes a double, as does a whole number too large for 64 bits.
  if (std::int64_t whole = 0; ParseWhole(text, whole)) return whole;
  if (double decimal = 0; ParseWhole(text, decimal)) return decimal;
  return text;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  std::vector<Row> rows;
  if (lines.size() <= 1) return rows;
  const std::vector<std::string_view> header = SplitCells(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = SplitCells(lines[i]);
    // SplitCells returns at least one cell, so front() is valid even for a blank line.
    if (cells.front().empty()) continue;
    Row& row = rows.emplace_back();
    // Cells beyond the header are dropped, and columns missing from a short line get no entry in
    // the row. Header names are used as written, quotes included.
    for (std::size_t column = 0; column < std::min(header.size(), cells.size()); ++column) {
      row[std::string(header[column])] = CleanCell(cells[column]);
    }
  }
  return rows;
}

std::string CellText(const CSVReader::Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  if (const auto* decimal = std::get_if<double>(&value)) return engine::text::format_double(*decimal);
  return std::string(engine::text::trim_unicode(std::get<std::string>(value)));
}

}  // namespace KWO
