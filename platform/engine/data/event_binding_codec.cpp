/*
 * Reads, writes and clones the authored calls of an event binding as a JSON array. Reading happens
 * in two stages: the calls are filled in place while object references may still be pending, then
 * a callback run after the references drops unusable calls and warns about those that cannot run.
 * Until that callback the list must not be resized, because pending references point into it.
 * Cloning copies the calls and then redirects their object references through the clone context.
 */
#include "engine/data/event_binding_codec.hpp"

#include <memory>

#include "engine/data/field_context.hpp"
#include "engine/data/json_values.hpp"
#include "engine/data/reference_codec.hpp"

namespace engine {

namespace {

using Json = nlohmann::json;

// {"<kind>": value}: the one member of an argument object.
bool read_argument(const Json& json, PersistentCall& call, ReadContext& context) {
  // Null counts as no argument and leaves the mode at None.
  if (json.is_null()) return true;
  if (!json.is_object() || json.size() != 1) {
    context.warn(wrong_type("an argument object such as {\"int\": 3}", json));
    return false;
  }
  const auto member = json.begin();
  const std::string& kind = member.key();
  const Json& value = member.value();
  // Set ahead of the branches because most kinds are constants; the event and error branches
  // change it again.
  call.mode = CallArgumentMode::Constant;
  // Only true is accepted: {"event": false} matches no branch and ends in the warning below.
  if (kind == "event" && value.is_boolean() && value.get<bool>()) {
    call.mode = CallArgumentMode::EventArgument;
  } else if (kind == "bool" && value.is_boolean()) {
    call.constant = value.get<bool>();
  } else if (kind == "int" && value.is_number_integer()) {
    // A number written as 3.0 is not an integer in JSON terms and is refused here, whereas "float"
    // accepts both 3 and 3.0.
    call.constant = value.get<int>();
  } else if (kind == "float" && value.is_number()) {
    call.constant = value.get<float>();
  } else if (kind == "string" && value.is_string()) {
    call.constant = value.get<std::string>();
  } else if (kind == "object") {
    // The variant must hold a reference before std::get can hand out its address. That reference
    // may be filled in later, so the constant has to stay where it is.
    call.constant = Ref<SceneObject>();
    return ReferenceCodec<SceneObject>::read(value, std::get<Ref<SceneObject>>(call.constant), context);
  } else {
    call.mode = CallArgumentMode::None;
    context.warn("unknown argument '" + kind + "' or a value of the wrong type");
    return false;
  }
  return true;
}

bool read_string_member(const Json& json, const char* key, std::string& out, ReadContext& context) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_string()) {
    context.warn(std::string("a call needs a string \"") + key + "\"");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool read_call(const Json& json, PersistentCall& call, ReadContext& context) {
  if (!json.is_object()) {
    context.warn(wrong_type("a call object", json));
    return false;
  }
  // Reading stops at the first missing name, so a call lacking both gives one warning.
  if (!read_string_member(json, "type", call.type_name, context) ||
      !read_string_member(json, "method", call.method, context)) {
    return false;
  }
  // The result of reading the target does not make the call unusable; a target still missing after
  // references are resolved is reported by problem_of.
  if (const auto target = json.find("target"); target != json.end()) {
    ReferenceCodec<SceneObject>::read(*target, call.target, context);
  }
  const auto argument = json.find("argument");
  return argument == json.end() || read_argument(*argument, call, context);
}

// Null stands for no argument, and write_event_binding then leaves the member out.
Json write_argument(const PersistentCall& call, WriteContext& context) {
  if (call.mode == CallArgumentMode::EventArgument) return Json{{"event", true}};
  if (call.mode == CallArgumentMode::None) return nullptr;
  return std::visit(
      [&](const auto& value) -> Json {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<V, bool>) {
          return Json{{"bool", value}};
        } else if constexpr (std::is_same_v<V, int>) {
          return Json{{"int", value}};
        } else if constexpr (std::is_same_v<V, float>) {
          return Json{{"float", json_float(value)}};
        } else if constexpr (std::is_same_v<V, std::string>) {
          return Json{{"string", value}};
        } else {
          return Json{{"object", write_reference(value ? context.use_id(value.token().get()) : nullptr)}};
        }
      },
      call.constant);
}

}  // namespace

bool read_event_binding(const Json& json, EventBindingBase& binding, ReadContext& context) {
  if (!json.is_array()) {
    context.warn(wrong_type("an array of calls", json));
    return false;
  }
  auto& calls = binding.persistent_calls();
  calls.clear();
  // Sized once: deferred target references keep pointing at the calls.
  calls.resize(json.size());
  // Shared because the callback below needs the flags after this function has returned.
  auto usable = std::make_shared<std::vector<bool>>(json.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    auto scope = context.field_suffix_scope("[" + std::to_string(i) + "]");
    (*usable)[i] = read_call(json[i], calls[i], context);
  }
  // Erasing shifts the later calls, so it waits until the references have been filled in. The
  // binding and context are captured by reference and must still exist when this runs.
  context.after_references([&binding, &context, usable] {
    auto& calls = binding.persistent_calls();
    // Walking backwards keeps the remaining indices in step with the flags. With flags true,
    // false, true, index 1 is erased after index 2 has been checked, and index 0 is unaffected.
    for (std::size_t i = calls.size(); i-- > 0;) {
      if (!(*usable)[i]) calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& call : calls) {
      // Such a call is kept despite the warning, and invoking the event checks it again.
      if (const auto problem = binding.problem_of(call)) context.warn("event call: " + *problem);
    }
  });
  return true;
}

Json write_event_binding(const EventBindingBase& binding, WriteContext& context) {
  Json out = Json::array();
  for (const PersistentCall& call : binding.persistent_calls()) {
    Json entry{{"type", call.type_name}, {"method", call.method}};
    // An empty or dead target is written as a null reference, so the entry keeps its place in the
    // array.
    entry["target"] = write_reference(call.target ? context.use_id(call.target.token().get()) : nullptr);
    if (Json argument = write_argument(call, context); !argument.is_null()) entry["argument"] = std::move(argument);
    out.push_back(std::move(entry));
  }
  return out;
}

// The destination's previous calls are replaced. The copied references still name the source's
// objects until each is remapped.
void copy_event_binding(const EventBindingBase& from, EventBindingBase& to, const CloneContext& context) {
  auto& calls = to.persistent_calls();
  calls = from.persistent_calls();
  for (PersistentCall& call : calls) {
    call.target = ReferenceCodec<SceneObject>::remap(call.target, context);
    // An object passed as a constant needs the same remapping as the target; other constants are
    // plain values and stay as copied.
    if (auto* object = std::get_if<Ref<SceneObject>>(&call.constant)) {
      *object = ReferenceCodec<SceneObject>::remap(*object, context);
    }
  }
}

}  // namespace engine
