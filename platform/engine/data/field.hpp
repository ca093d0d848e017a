#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class CloneContext;
class ReadContext;
class WriteContext;

// One authored field of a described type. `self` is the Component* of a
// component type and the T* of a plain type.
struct Field {
  std::string name;            // as authored ("_clickScene", "m_Color")
  std::string kind;            // "int", "list<vector3>", "struct Pool", ...
  nlohmann::json default_value;  // what a freshly created instance holds (references null)
  // Reads a present value; a value of the wrong shape warns and changes nothing.
  std::function<void(void* self, const nlohmann::json& value, ReadContext& context)> read;
  std::function<nlohmann::json(const void* self, WriteContext& context)> write;
  // Copies the value, references into the copied tree remapped.
  std::function<void(const void* from, void* to, const CloneContext& context)> copy;
};

}  // namespace engine
