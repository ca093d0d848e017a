/*
 * Turns markup into styled runs in three passes. tokenize() cuts it into text and recognised tags,
 * match_tags() marks the tags that pair up, and parse_rich_text() walks the tokens with a bold
 * counter and a colour stack. Tokens hold views into the markup, so it must stay alive until the
 * runs have copied their text.
 */
#include "engine/render/text/rich_text.hpp"

#include <array>
#include <utility>

#include "engine/math/color32.hpp"
#include "engine/text/utf8.hpp"

namespace engine::text {

namespace {

struct NamedColor {
  std::string_view name;
  Color32 value;
};

constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", {0, 255, 255, 255}},     {"black", {0, 0, 0, 255}},        {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},    {"cyan", {0, 255, 255, 255}},     {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},  {"green", {0, 128, 0, 255}},      {"grey", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},    {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},     {"navy", {0, 0, 128, 255}},       {"olive", {128, 128, 0, 255}},
    {"orange", {255, 165, 0, 255}},   {"purple", {128, 0, 128, 255}},   {"red", {255, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}}, {"teal", {0, 128, 128, 255}},     {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Six digits leave alpha at its preset 255: "ff8000" gives 255, 128, 0, 255. The length check also
// keeps the pairwise reads in range, and one bad digit rejects the whole value.
std::optional<Color> parse_hex(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const auto high = hex_digit(digits[i]);
    const auto low = hex_digit(digits[i + 1]);
    if (!high || !low) return std::nullopt;
    bytes[i / 2] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.to_color();
}

enum class TagKind { Text, OpenBold, CloseBold, OpenColor, CloseColor };

// `source` is the exact markup, brackets included, so an unpaired tag can be written out
// unchanged. `color` is set on OpenColor tokens only.
struct Token {
  TagKind kind = TagKind::Text;
  std::string_view source;
  std::optional<Color> color;
  bool matched = false;
};

Token token(TagKind kind, std::string_view source, std::optional<Color> color = std::nullopt) {
  return {kind, source, color, false};
}

// Expects the surrounding brackets in `tag`. Names must match exactly, so "<B>" is text, and so is
// a colour tag whose value does not parse.
Token classify_tag(std::string_view tag) {
  const std::string_view inner = tag.substr(1, tag.size() - 2);
  if (inner == "b") return token(TagKind::OpenBold, tag);
  if (inner == "/b") return token(TagKind::CloseBold, tag);
  if (inner == "/color") return token(TagKind::CloseColor, tag);
  constexpr std::string_view kColorPrefix = "color=";
  if (inner.starts_with(kColorPrefix)) {
    if (auto color = parse_rich_text_color(inner.substr(kColorPrefix.size()))) return token(TagKind::OpenColor, tag, color);
  }
  return token(TagKind::Text, tag);
}

// Text and candidate tags ("<" up to the next ">" with no "<" between).
std::vector<Token> tokenize(std::string_view markup) {
  std::vector<Token> tokens;
  std::size_t text_start = 0;
  std::size_t pos = 0;
  while ((pos = markup.find('<', pos)) != std::string_view::npos) {
    const std::size_t close = markup.find_first_of("<>", pos + 1);
    if (close == std::string_view::npos || markup[close] == '<') {
      // A second '<' before any '>' makes the first one plain text and restarts the search there:
      // in "a<<b>" the tag is the "<b>" at the end. With no bracket left, the search ends.
      pos = close == std::string_view::npos ? markup.size() : close;
      continue;
    }
    Token tag = classify_tag(markup.substr(pos, close - pos + 1));
    // An unrecognised tag leaves text_start alone, so it becomes part of the surrounding text
    // token.
    if (tag.kind != TagKind::Text) {
      if (pos > text_start) tokens.push_back(token(TagKind::Text, markup.substr(text_start, pos - text_start)));
      tokens.push_back(tag);
      text_start = close + 1;
    }
    pos = close + 1;
  }
  if (text_start < markup.size()) tokens.push_back(token(TagKind::Text, markup.substr(text_start)));
  return tokens;
}

// Pairs each closing tag with the innermost open tag when that is its
// partner; everything left unpaired becomes text.
void match_tags(std::vector<Token>& tokens) {
  // Indices of the opening tags still waiting for a partner, innermost last.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const TagKind kind = tokens[i].kind;
    if (kind == TagKind::OpenBold || kind == TagKind::OpenColor) {
      open.push_back(i);
      continue;
    }
    const TagKind partner = kind == TagKind::CloseBold ? TagKind::OpenBold : TagKind::OpenColor;
    // A wrong closing tag is skipped without popping. In "<b><color=red>x</b></color>" the colour
    // tags pair up but the bold ones do not, giving a plain "<b>" and a red "x</b>".
    if (kind == TagKind::Text || open.empty() || tokens[open.back()].kind != partner) continue;
    tokens[open.back()].matched = tokens[i].matched = true;
    open.pop_back();
  }
}

}  // namespace

std::optional<Color> parse_rich_text_color(std::string_view value) {
  if (value.starts_with('#')) return parse_hex(value.substr(1));
  for (const NamedColor& named : kNamedColors) {
    // Names ignore case here, although the tag itself does not.
    if (iequals(named.name, value)) return named.value.to_color();
  }
  return std::nullopt;
}

std::vector<RichTextRun> parse_rich_text(std::string_view markup) {
  std::vector<Token> tokens = tokenize(markup);
  match_tags(tokens);
  std::vector<RichTextRun> runs;
  int bold_depth = 0;
  std::vector<Color> colors;
  for (const Token& token : tokens) {
    // Text tokens are never matched, so this branch takes both plain text and unpaired tags.
    if (!token.matched) {
      RichTextRun style{{}, bold_depth > 0, colors.empty() ? std::nullopt : std::optional(colors.back())};
      // Comparing with the last run joins neighbours of equal style: "a</b>b" comes out as one
      // run.
      if (runs.empty() || runs.back().bold != style.bold || runs.back().color != style.color) {
        runs.push_back(std::move(style));
      }
      runs.back().text += token.source;
      continue;
    }
    // Only paired tags get here, so the depth cannot fall below zero and the colour stack is never
    // popped when empty.
    switch (token.kind) {
      case TagKind::OpenBold: ++bold_depth; break;
      case TagKind::CloseBold: --bold_depth; break;
      case TagKind::OpenColor: colors.push_back(*token.color); break;
      // Removing the inner colour brings back the one around it.
      case TagKind::CloseColor: colors.pop_back(); break;
      case TagKind::Text: break;
    }
  }
  return runs;
}

}  // namespace engine::text
