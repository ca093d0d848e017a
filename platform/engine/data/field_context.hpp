#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/life_token.hpp"

namespace engine {

class AssetResolver;
class Component;
class Engine;
class SceneObject;

// What a file-local id names: an object entry (component null) or a component entry.
struct IdTarget {
  SceneObject* object = nullptr;
  Component* component = nullptr;
};

// State of one authored file being read: where the reader is (for
// warnings), the file's ids and the references waiting for them.
class ReadContext {
 public:
  ReadContext(std::string file, AssetResolver& resolver, Engine& engine)
      : file_(std::move(file)), resolver_(&resolver), engine_(&engine) {}

  const std::string& file() const { return file_; }
  AssetResolver& resolver() const { return *resolver_; }
  Engine& engine() const { return *engine_; }

  // One warning naming the file, object path, component type and field.
  void warn(std::string_view problem) const;

  // Location of the value being read; scopes restore the previous one.
  class Scope {
   public:
    Scope(std::string& slot, std::string value) : slot_(slot), saved_(std::exchange(slot, std::move(value))) {}
    ~Scope() { slot_ = std::move(saved_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    std::string& slot_;
    std::string saved_;
  };
  Scope object_scope(std::string path) { return Scope(object_path_, std::move(path)); }
  Scope component_scope(std::string type) { return Scope(component_, std::move(type)); }
  Scope field_scope(std::string field) { return Scope(field_, std::move(field)); }
  // Appends to the field's location ("items[2]", ".target").
  Scope field_suffix_scope(std::string_view suffix) { return Scope(field_, field_ + std::string(suffix)); }
  const std::string& object_path() const { return object_path_; }

  // How deep the object being read is nested (a root is 1); the scope
  // restores the outer depth.
  class DepthScope {
   public:
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

   private:
    int& depth_;
  };
  DepthScope nested_object() { return DepthScope(object_depth_); }
  int object_depth() const { return object_depth_; }
  const std::string& field() const { return field_; }

  // Ids are unique in the file; a duplicate warns and keeps the first.
  void add_id(const std::string& id, IdTarget target);
  // Runs `apply` with the id's target once the whole file is read; a missing
  // id warns (at the location of the reference) instead.
  void defer_reference(std::string id, std::function<void(const IdTarget&)> apply);
  // Runs after every reference is resolved (checks that need the targets).
  // Runs with the location of the call site, so it can warn.
  void after_references(std::function<void()> check);
  void resolve_references();

 private:
  int object_depth_ = 0;
  struct Location {
    std::string object_path, component, field;
  };
  struct Pending {
    std::string id;
    Location location;
    std::function<void(const IdTarget&)> apply;
  };
  struct Check {
    Location location;
    std::function<void()> run;
  };
  Location location() const { return {object_path_, component_, field_}; }
  void move_to(Location location);

  std::string file_;
  AssetResolver* resolver_;
  Engine* engine_;
  std::string object_path_, component_, field_;
  std::unordered_map<std::string, IdTarget> ids_;
  std::vector<Pending> pending_;
  std::vector<Check> checks_;
};

// Copy of a tree being made (instantiate, template instances): originals'
// life tokens to their copies, so references into the tree can be remapped.
class CloneContext {
 public:
  void add(const LifeToken* original, IdTarget copy) { copies_[original] = copy; }
  // The copy of what the token names, or nothing when it is outside the tree.
  const IdTarget* find(const LifeToken* original) const;

 private:
  std::unordered_map<const LifeToken*, IdTarget> copies_;
};

// State of one dump: the ids of the dumped tree's entries, and which of them
// references used (only those keep an "id" in the output).
class WriteContext {
 public:
  // Gives the entry of `token` the next id; `same_as` shares another entry's
  // id (a transform answers to its object's id).
  void assign_id(const LifeToken* token, const LifeToken* same_as = nullptr);
  // The id of an entry of the dumped tree; null (no reference) for anything outside it.
  const std::string* use_id(const LifeToken* token);
  // The entry's own id, without counting as a use.
  const std::string& id_of(const LifeToken* token) const { return entries_.at(index_.at(token)).id; }
  // Whether a reference used the id: only those stay on the entries.
  bool is_used(const std::string& id) const;

 private:
  struct Entry {
    std::string id;
    bool used = false;
  };
  std::vector<Entry> entries_;
  std::unordered_map<const LifeToken*, std::size_t> index_;
};

}  // namespace engine
