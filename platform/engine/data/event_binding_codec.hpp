#pragma once

#include <nlohmann/json.hpp>

#include "engine/data/event_binding.hpp"

namespace engine {

class CloneContext;
class ReadContext;
class WriteContext;

// Authored form: an array of calls
//   {"target": {"ref": "<id>"}, "type": "Menu", "method": "Open", "argument": ...}
// with "argument" absent or null (none), {"bool": b}, {"int": i}, {"float": f},
// {"string": s}, {"object": {"ref": "<id>"}} or {"event": true} (the event's
// own argument). Each call is checked once the file's references resolve.
bool read_event_binding(const nlohmann::json& json, EventBindingBase& binding, ReadContext& context);
nlohmann::json write_event_binding(const EventBindingBase& binding, WriteContext& context);
// Persistent calls only, targets and object arguments remapped into the copy.
void copy_event_binding(const EventBindingBase& from, EventBindingBase& to, const CloneContext& context);

}  // namespace engine
