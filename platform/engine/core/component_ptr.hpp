#pragma once

#include <memory>
#include <type_traits>

namespace engine {

class Component;
class Transform;
class TransformStore;

// How an object owns its components: deleted, or handed back to the store
// that made it (the engine's plain transforms, see TransformStore). Any
// component made with new converts into one.
struct ComponentDeleter {
  ComponentDeleter() = default;
  explicit ComponentDeleter(TransformStore& from) : store(&from) {}
  template <class T, class = std::enable_if_t<std::is_convertible_v<T*, Component*>>>
  ComponentDeleter(std::default_delete<T>) noexcept {}

  void operator()(Component* component) const noexcept;

  TransformStore* store = nullptr;
};

template <class T>
using Owned = std::unique_ptr<T, ComponentDeleter>;
using ComponentPtr = Owned<Component>;
using TransformPtr = Owned<Transform>;

}  // namespace engine
