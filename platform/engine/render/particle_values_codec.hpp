/*
 * Reads and writes keyed curves and gradients as JSON arrays. Reading builds a separate key list,
 * passes each element through read_key(), sorts the survivors and only then replaces the target's
 * keys, so a value that is not an array leaves the target as it was.
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/data/field_codec.hpp"
#include "engine/render/particle_values.hpp"

namespace engine {

// Keys over a particle's life as [{"time": 0, "value": ...}, ...], sorted by
// time when read; a key of the wrong shape warns and is left out.
template <class T>
struct FieldCodec<LinearKeys<T>> : CopiedByValue<LinearKeys<T>> {
  static std::string kind() { return "keys<" + FieldCodec<T>::kind() + ">"; }
  static bool read(const nlohmann::json& json, LinearKeys<T>& value, ReadContext& context) {
    if (!json.is_array()) {
      context.warn(wrong_type("an array of {\"time\", \"value\"} keys", json));
      return false;
    }
    std::vector<std::pair<float, T>> keys;
    for (std::size_t i = 0; i < json.size(); ++i) {
      // Named so that it lives to the end of the iteration and covers the warnings read_key()
      // gives for this element.
      auto scope = context.field_suffix_scope("[" + std::to_string(i) + "]");
      std::pair<float, T> key;
      if (read_key(json[i], key, context)) keys.push_back(std::move(key));
    }
    // evaluate() needs ascending times. Being stable, the sort keeps keys of equal time as
    // authored: with two keys at 0.5, t = 0.5 gives the first one's value and later times start
    // from the second's.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    value.keys_ = std::move(keys);
    return true;
  }
  static nlohmann::json write(const LinearKeys<T>& value, WriteContext& context) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [time, key_value] : value.keys_) {
      out.push_back({{"time", FieldCodec<float>::write(time, context)},
                     {"value", FieldCodec<T>::write(key_value, context)}});
    }
    return out;
  }

 private:
  static bool read_key(const nlohmann::json& json, std::pair<float, T>& key, ReadContext& context) {
    if (!json.is_object() || !json.contains("time") || !json.contains("value")) {
      context.warn(wrong_type("{\"time\", \"value\"}", json));
      return false;
    }
    return FieldCodec<float>::read(json["time"], key.first, context) &&
           FieldCodec<T>::read(json["value"], key.second, context);
  }
};

}  // namespace engine
