#include "service/core/localization/xml_table_reader.hpp"

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/text/utf8.hpp"

namespace KWO {

namespace {

struct Element {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;
};

// A small reader of well-formed XML elements: declarations, comments,
// processing instructions and character data are skipped.
class XmlReader {
 public:
  explicit XmlReader(std::string_view text) : text_(text) {}

  Element Document() {
    SkipMisc();
    Element root = ReadElement();
    SkipMisc();
    if (pos_ != text_.size()) Fail();
    return root;
  }

 private:
  [[noreturn]] static void Fail() { throw std::invalid_argument("malformed XML"); }

  bool StartsWith(std::string_view s) const { return text_.substr(pos_).starts_with(s); }
  void SkipPast(std::string_view end) {
    const std::size_t found = text_.find(end, pos_);
    if (found == std::string_view::npos) Fail();
    pos_ = found + end.size();
  }
  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  void SkipMisc() {
    for (SkipSpace(); StartsWith("<?") || StartsWith("<!"); SkipSpace()) SkipPast(StartsWith("<!--") ? "-->" : ">");
  }
  void Expect(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) Fail();
    ++pos_;
  }
  std::string Name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) &&
           std::string_view("=/>").find(text_[pos_]) == std::string_view::npos) {
      ++pos_;
    }
    if (pos_ == start) Fail();
    return std::string(text_.substr(start, pos_ - start));
  }

  static std::string Decode(std::string_view raw) {
    static const std::map<std::string_view, std::string_view> kEntities{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '&') {
        out += raw[i];
        continue;
      }
      const std::size_t end = raw.find(';', i);
      if (end == std::string_view::npos) Fail();
      const std::string_view entity = raw.substr(i + 1, end - i - 1);
      if (entity.starts_with('#')) {
        const bool hex = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X');
        engine::text::append_code_point(out, 
            static_cast<char32_t>(std::stoul(std::string(entity.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10)));
      } else if (const auto found = kEntities.find(entity); found != kEntities.end()) {
        out += found->second;
      } else {
        Fail();
      }
      i = end;
    }
    return out;
  }

  void ReadAttributes(Element& element) {
    for (SkipSpace(); pos_ < text_.size() && text_[pos_] != '>' && text_[pos_] != '/'; SkipSpace()) {
      std::string name = Name();
      SkipSpace();
      Expect('=');
      SkipSpace();
      if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) Fail();
      const char quote = text_[pos_++];
      const std::size_t end = text_.find(quote, pos_);
      if (end == std::string_view::npos) Fail();
      element.attributes[std::move(name)] = Decode(text_.substr(pos_, end - pos_));
      pos_ = end + 1;
    }
  }

  Element ReadElement() {
    Expect('<');
    Element element{.name = Name(), .attributes = {}, .children = {}};
    ReadAttributes(element);
    if (StartsWith("/>")) {
      pos_ += 2;
      return element;
    }
    Expect('>');
    while (true) {
      if (pos_ >= text_.size()) Fail();
      if (StartsWith("</")) break;
      if (StartsWith("<!--") || StartsWith("<?")) {
        SkipPast(StartsWith("<!--") ? "-->" : "?>");
      } else if (StartsWith("<![CDATA[")) {
        SkipPast("]]>");
      } else if (text_[pos_] == '<') {
        element.children.push_back(ReadElement());
      } else {
        ++pos_;
      }
    }
    pos_ += 2;
    if (Name() != element.name) Fail();
    SkipSpace();
    Expect('>');
    return element;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

std::string Attribute(const Element& element, std::string_view name) {
  const auto found = element.attributes.find(name);
  return found == element.attributes.end() ? std::string() : found->second;
}

}  // namespace

std::optional<std::vector<LocalTextData>> ReadXmlTextTable(std::string_view content) {
  Element root;
  try {
    root = XmlReader(content).Document();
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (root.name != "LocalizationText") return std::nullopt;
  std::vector<LocalTextData> entries;
  for (const Element& data : root.children) {
    if (data.name != "data") continue;
    for (const Element& entry : data.children) {
      if (entry.name == "String") entries.push_back({Attribute(entry, "key"), Attribute(entry, "text")});
    }
    break;
  }
  return entries;
}

}  // namespace KWO
