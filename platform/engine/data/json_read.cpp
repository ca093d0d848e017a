/*
 * Reads typed members out of authored JSON and reports each problem as a ReadError that names the
 * item. Lookups go through optional_member, which rejects a non-object item and gives null for an
 * absent key; the typed readers then check the value's type before converting it. The errors
 * raised here leave through fail, so a caller needs one catch for syntax, shape and type problems.
 */
#include "engine/data/json_read.hpp"

#include <fmt/format.h>

namespace engine::json_read {

namespace {

const Json* optional_member(const Json& item, const char* key, std::string_view where) {
  if (!item.is_object()) fail(where, "not an object");
  const auto found = item.find(key);
  // Points into `item`, so the result is valid only while that document lives unchanged.
  return found == item.end() ? nullptr : &*found;
}

[[noreturn]] void wrong_type(std::string_view where, const char* key, std::string_view expected) {
  fail(where, fmt::format("'{}' is not {}", key, expected));
}

}  // namespace

void fail(std::string_view where, std::string_view problem) {
  throw ReadError(where.empty() ? std::string(problem) : fmt::format("{}: {}", where, problem));
}

Json parse_object(std::string_view text) {
  // The false argument turns off the library's own parse exceptions. Bad syntax then yields a
  // discarded value, which the next check turns into a ReadError.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) fail("", "not valid JSON");
  if (!root.is_object()) fail("", "the root is not an object");
  return root;
}

Json parse_object(std::span<const std::uint8_t> bytes) {
  return parse_object(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

const Json& required(const Json& item, const char* key, std::string_view where) {
  const Json* member = optional_member(item, key, where);
  if (!member) fail(where, fmt::format("missing '{}'", key));
  return *member;
}

std::string string_of(const Json& item, const char* key, std::string_view where) {
  const Json& member = required(item, key, where);
  if (!member.is_string()) wrong_type(where, key, "a string");
  return member.get<std::string>();
}

std::string string_or(const Json& item, const char* key, std::string_view fallback, std::string_view where) {
  // The fallback depends on absence alone. A member that is present but null still reaches
  // string_of and fails as a wrong type.
  return optional_member(item, key, where) ? string_of(item, key, where) : std::string(fallback);
}

float float_of(const Json& item, const char* key, std::string_view where) {
  const Json& member = required(item, key, where);
  if (!member.is_number()) wrong_type(where, key, "a number");
  return member.get<float>();
}

float float_or(const Json& item, const char* key, float fallback, std::string_view where) {
  return optional_member(item, key, where) ? float_of(item, key, where) : fallback;
}

int int_or(const Json& item, const char* key, int fallback, std::string_view where) {
  const Json* member = optional_member(item, key, where);
  if (!member) return fallback;
  // Strict on purpose of type: 3 is accepted, while 3.0 is stored as a floating-point number and
  // is an error.
  if (!member->is_number_integer()) wrong_type(where, key, "an integer");
  return member->get<int>();
}

bool bool_or(const Json& item, const char* key, bool fallback, std::string_view where) {
  const Json* member = optional_member(item, key, where);
  if (!member) return fallback;
  if (!member->is_boolean()) wrong_type(where, key, "true or false");
  return member->get<bool>();
}

const Json& array_or_empty(const Json& item, const char* key, std::string_view where) {
  // Static because the function returns a reference; a local empty array would be gone by the time
  // the caller iterates it.
  static const Json kEmpty = Json::array();
  const Json* member = optional_member(item, key, where);
  if (!member) return kEmpty;
  if (!member->is_array()) wrong_type(where, key, "an array");
  return *member;
}

std::string item_name(std::string_view where, std::string_view key, std::size_t index) {
  // With where "layers[0]", key "states" and index 2 this gives "layers[0].states[2]"; an empty
  // where drops the leading dot.
  return where.empty() ? fmt::format("{}[{}]", key, index) : fmt::format("{}.{}[{}]", where, key, index);
}

}  // namespace engine::json_read
