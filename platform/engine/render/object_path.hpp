#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace engine::render {

// "Root/Child/Name": the names from the scene root down to the object.
std::string object_path(const SceneObject& object);

}  // namespace engine::render
