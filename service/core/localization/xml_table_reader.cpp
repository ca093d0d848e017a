#include "service/core/localization/xml_table_reader.hpp"

#include <pugixml.hpp>

namespace KWO {

namespace {

// A table is three elements deep; deeper documents are refused, so a hostile
// one costs no more than its size.
constexpr int kMaxNesting = 256;

// Attribute values as written (no end-of-line or white-space conversion), with
// entity and character references decoded; declarations, comments,
// processing instructions and CDATA are skipped. Text beside the root is kept
// (as in a fragment), so that SingleRoot can refuse it.
constexpr unsigned kParseOptions = pugi::parse_escapes | pugi::parse_fragment;

// Walks the tree without recursion; true once a node lies more than `limit`
// levels below the document.
bool NestsDeeperThan(const pugi::xml_node& document, int limit) {
  int depth = 1;
  for (pugi::xml_node node = document.first_child(); node;) {
    if (const pugi::xml_node child = node.first_child()) {
      if (++depth > limit) return true;
      node = child;
      continue;
    }
    while (node.parent() != document && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    node = node.next_sibling();
  }
  return false;
}

// The one element at the top of a well-formed document, else an empty node.
pugi::xml_node SingleRoot(const pugi::xml_document& document) {
  const pugi::xml_node root = document.first_child();
  return root.type() == pugi::node_element && !root.next_sibling() ? root : pugi::xml_node();
}

// An attribute's value; missing when the element has no such attribute.
std::optional<std::string> AttributeText(const pugi::xml_node& element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) return std::nullopt;
  return std::string(attribute.value());
}

}  // namespace

std::optional<std::vector<LocalTextData>> ReadXmlTextTable(std::string_view content) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(content.data(), content.size(), kParseOptions, pugi::encoding_utf8);
  if (!parsed || NestsDeeperThan(document, kMaxNesting)) return std::nullopt;
  const pugi::xml_node root = SingleRoot(document);
  if (std::string_view(root.name()) != "LocalizationText") return std::nullopt;
  std::vector<LocalTextData> entries;
  for (const pugi::xml_node entry : root.child("data").children("String")) {
    entries.push_back({AttributeText(entry, "key"), AttributeText(entry, "text")});
  }
  return entries;
}

}  // namespace KWO
