/*
 * Turns the text of a timed input script into a checked list of events, writes an event back as a
 * script line, and releases the events as time passes. Loading reads the file and passes its text
 * to the parser, which cuts a line into words and builds one event from them. An error gains its
 * line number and then its file name on the way out. The parser refuses falling times, and the
 * player relies on that order, because it only moves one index forward.
 */
#include "engine/app/input_script.hpp"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <utility>

#include "engine/app/read_text_file.hpp"
#include "engine/text/number_text.hpp"
#include "engine/text/utf8.hpp"

namespace engine {

namespace {

using ScriptResult = ParseResult<std::vector<ScriptedInput>>;

// The words are views into `line`, so they live only as long as the script text. '\r' counts as a
// blank, which lets files with CRLF line ends parse too.
std::vector<std::string_view> split_words(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\r";
  std::vector<std::string_view> words;
  std::size_t pos = line.find_first_not_of(kBlanks);
  while (pos != std::string_view::npos) {
    // The last word has no blank after it: find_first_of gives npos, and min turns that into the
    // end of the line.
    const std::size_t end = std::min(line.find_first_of(kBlanks, pos), line.size());
    words.push_back(line.substr(pos, end - pos));
    pos = line.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::optional<float> parse_fraction(std::string_view text) {
  auto value = text::parse_float(text);
  if (!value || *value < 0.0f || *value > 1.0f) return std::nullopt;
  return value;
}

// Parses the words of one non-empty line; the error text lacks the line number.
ParseResult<ScriptedInput> parse_event(std::span<const std::string_view> words) {
  using Result = ParseResult<ScriptedInput>;
  if (words.size() < 2) return Result::failure("expected 'T KIND ...'");
  auto time = text::parse_double(words[0]);
  if (!time || *time < 0.0) return Result::failure(fmt::format("invalid time '{}'", words[0]));
  auto kind = enum_parse<ScriptedInputKind>(words[1]);
  if (!kind) return Result::failure(fmt::format("unknown event '{}'", words[1]));

  ScriptedInput event;
  event.time = *time;
  event.kind = *kind;
  // Both kinds take exactly one word. A key name is stored unchecked, while text must be valid
  // UTF-8.
  if (*kind == ScriptedInputKind::Key || *kind == ScriptedInputKind::Text) {
    const bool key = *kind == ScriptedInputKind::Key;
    if (words.size() != 3) return Result::failure(key ? "expected 'T key NAME'" : "expected 'T text STRING'");
    if (!key && !text::is_valid_utf8(words[2])) return Result::failure("the text is not UTF-8");
    event.word = std::string(words[2]);
    return Result::success(std::move(event));
  }
  // The kinds left are the pointer events, which need time, kind, X and Y.
  if (words.size() != 4) return Result::failure(fmt::format("expected 'T {} X Y'", words[1]));
  auto x = parse_fraction(words[2]);
  auto y = parse_fraction(words[3]);
  if (!x || !y) return Result::failure("X and Y must be fractions of the screen from 0 to 1");
  event.x = *x;
  event.y = *y;
  return Result::success(std::move(event));
}

}  // namespace

ScriptResult parse_input_script(std::string_view text) {
  std::vector<ScriptedInput> events;
  std::size_t line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // A last line without a newline leaves an empty text, which ends the loop.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);

    // The cut comes before the split, so a '#' inside a word ends the line as well: "3 text a#b"
    // types "a".
    line = line.substr(0, line.find('#'));
    const auto words = split_words(line);
    if (words.empty()) continue;
    auto event = parse_event(words);
    if (!event) return ScriptResult::failure(fmt::format("line {}: {}", line_number, event.error));
    // Equal times pass and keep their script order.
    if (!events.empty() && event.value->time < events.back().time) {
      return ScriptResult::failure(fmt::format("line {}: time {} is before the previous event's {}",
                                               line_number, event.value->time, events.back().time));
    }
    events.push_back(std::move(*event.value));
  }
  return ScriptResult::success(std::move(events));
}

std::string format_scripted_input(const ScriptedInput& event) {
  const std::string head = fmt::format("{} {}", text::format_double(event.time), enum_name(event.kind));
  if (event.kind == ScriptedInputKind::Key || event.kind == ScriptedInputKind::Text) {
    return fmt::format("{} {}", head, event.word);
  }
  return fmt::format("{} {} {}", head, text::format_float(event.x), text::format_float(event.y));
}

ScriptResult load_input_script(const std::filesystem::path& file) {
  const auto contents = read_text_file(file);
  if (!contents) return ScriptResult::failure(fmt::format("{}: cannot open the input script", file.string()));
  auto result = parse_input_script(*contents);
  if (!result) result.error = fmt::format("{}: {}", file.string(), result.error);
  return result;
}

ScriptedInputPlayer::ScriptedInputPlayer(std::vector<ScriptedInput> events) : events_(std::move(events)) {}

std::span<const ScriptedInput> ScriptedInputPlayer::take_due(double unscaled_time) {
  // With times 0.5, 1, 1 and 2, a call at 1 returns the first three, a call at 1.5 an empty span,
  // and a call at 2 the last one.
  const std::size_t first = next_;
  while (next_ < events_.size() && events_[next_].time <= unscaled_time) ++next_;
  return std::span<const ScriptedInput>(events_).subspan(first, next_ - first);
}

}  // namespace engine
