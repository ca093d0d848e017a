#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json_read {

using Json = nlohmann::json;

// A problem in an authored JSON file; the message names the item ("layers[0].states[2]: missing 'clip'").
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The document, or ReadError when the bytes are not JSON or the root is not an object.
Json parse_object(std::span<const std::uint8_t> bytes);
Json parse_object(std::string_view text);

[[noreturn]] void fail(std::string_view where, std::string_view problem);

// Members of an object item; `where` names the item in errors. A present
// member of the wrong type is an error; absent optional members give the fallback.
const Json& required(const Json& item, const char* key, std::string_view where);
std::string string_of(const Json& item, const char* key, std::string_view where);
std::string string_or(const Json& item, const char* key, std::string_view fallback, std::string_view where);
float float_of(const Json& item, const char* key, std::string_view where);
float float_or(const Json& item, const char* key, float fallback, std::string_view where);
int int_or(const Json& item, const char* key, int fallback, std::string_view where);
bool bool_or(const Json& item, const char* key, bool fallback, std::string_view where);
// The array member, or an empty array when absent.
const Json& array_or_empty(const Json& item, const char* key, std::string_view where);

// "where.key[index]".
std::string item_name(std::string_view where, std::string_view key, std::size_t index);

}  // namespace engine::json_read
