#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/component_ptr.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

class Transform;
class SceneState;

// A named object in a scene with a transform and components in attachment
// order. Created through Engine::create_object; destroyed through
// Engine::destroy.
class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  Scene scene() const;
  std::uint64_t instance_id() const { return instance_id_; }
  Transform& transform() const { return *transform_; }
  Engine& engine() const { return *engine_; }
  bool is_destroyed() const { return !token_->alive; }
  Ref<SceneObject> ref() { return Ref<SceneObject>(this, token_); }
  const LifeTokenPtr& life_token() const { return token_; }

  // Components, transform first.
  std::span<const ComponentPtr> components() const { return components_; }

  template <class T, class... Args>
  T& add_component(Args&&... args);
  // By registered short or full name; null (and an error logged) when unknown.
  Component* add_component(std::string_view type_name);
  Component& add_component(ComponentPtr component, const TypeInfo& type);

  template <class T>
  T* get_component() const;
  template <class T>
  std::vector<T*> get_components() const;
  Component* get_component(const TypeInfo& type) const;

  // Self first, then descendants depth-first in sibling order; objects not
  // active in the hierarchy are skipped unless include_inactive.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  // Self, then ancestors; same rule.
  template <class T>
  T* get_component_in_parent(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_parent(bool include_inactive = false) const;

  // Destroys the component at the end of the frame; the transform refuses.
  void remove_component(Component& component);

 private:
  friend class Engine;
  friend class Lifecycle;
  friend class Transform;
  SceneObject(Engine& engine, std::string name, std::uint64_t instance_id);

  template <class Visit>
  void walk_down(bool include_inactive, Visit&& visit) const;
  template <class Visit>
  void walk_up(bool include_inactive, Visit&& visit) const;
  template <class T>
  static auto collect_into(std::vector<T*>& out);

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  std::shared_ptr<SceneState> scene_;
  std::uint64_t instance_id_;
  LifeTokenPtr token_ = std::make_shared<LifeToken>();
  Transform* transform_ = nullptr;
  std::vector<ComponentPtr> components_;
  std::size_t slot_ = 0;  // index in the engine's object table
  bool destroy_queued_ = false;
};

}  // namespace engine

#include "engine/core/scene_object_inl.hpp"
