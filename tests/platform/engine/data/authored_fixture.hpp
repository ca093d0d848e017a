#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"
#include "engine/data/asset.hpp"
#include "engine/data/asset_loaders.hpp"
#include "engine/data/event_binding.hpp"
#include "engine/data/flag_enum.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/text/enum_table.hpp"

namespace engine::testing {

enum class Mood { Calm, Happy, Sad };
ENGINE_ENUM_TABLE(Mood, {Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}, {Mood::Sad, "Sad"})

enum class Side { None = 0, Left = 1, Top = 2, Right = 4 };
ENGINE_ENUM_TABLE(Side, {Side::None, "None"}, {Side::Left, "Left"}, {Side::Top, "Top"}, {Side::Right, "Right"})
ENGINE_FLAG_ENUM(Side)

class Probe;

// Nested plain struct holding references.
struct Link {
  std::string label;
  Ref<SceneObject> object;
  Ref<Probe> probe;
};

class Icon : public Asset {};

// Shared log of the calls the fixture components record.
inline std::vector<std::string>& calls() {
  static std::vector<std::string> log;
  return log;
}

// One field of every kind, and methods for event bindings.
class Probe : public Script {
 public:
  bool flag_ = false;
  std::int32_t count_ = 7;
  float speed_ = 1.5f;
  std::string title_ = "probe";
  Mood mood_ = Mood::Calm;
  Side sides_ = Side::None;
  Vector2 v2_{1, 2};
  Vector3 v3_{};
  Vector4 v4_{};
  Color tint_ = Color::white();
  std::optional<bool> maybe_;
  std::vector<std::int32_t> numbers_;
  std::vector<Link> links_;
  Ref<SceneObject> target_;
  Ref<Probe> peer_;
  std::shared_ptr<Icon> icon_;
  EventBinding<> clicked_;
  EventBinding<int> scored_;
  int bumps_ = 0;  // run-time state outside the description

  void awake() override { calls().push_back(object().name() + ".awake"); }
};

// A derived type: its description starts with Probe's fields.
class SubProbe : public Probe {
 public:
  std::string extra_ = "sub";
};

// Batch order: J's creation sets `ready`; G's enable reads it.
class Jar : public Script {
 public:
  static bool& ready() {
    static bool value = false;
    return value;
  }
  void awake() override { ready() = true; }
};

class Gate : public Script {
 public:
  void on_enable() override { calls().push_back(std::string("gate saw ready=") + (Jar::ready() ? "true" : "false")); }
};

// Two types of one short name ("Lid") in two namespaces ("Kitchen.Lid", "Pantry.Lid").
class KitchenLid : public Script {
 public:
  int size_ = 0;
};
class PantryLid : public Script {
 public:
  int size_ = 0;
};

// Makes a persistent root object "Spawned" holding a Probe in its enable
// callback, as services do that create their holder on first use.
class Spawner : public Script {
 public:
  void on_enable() override {
    SceneObject& spawned = object().engine().create_object("Spawned");
    object().engine().dont_destroy_on_load(spawned);
    spawned.add_component<Probe>();
  }
};

// Registers the fixture types, fields and methods once per process.
void register_authored_fixture();

// Assets by reference path; templates load from tests/data/authored through the loader table.
class FakeResolver : public AssetResolver {
 public:
  explicit FakeResolver(Engine& engine);
  std::shared_ptr<Asset> resolve(std::string_view path, std::type_index type) override;
  void add(std::string path, std::shared_ptr<Asset> asset);

 private:
  Engine& engine_;
  AssetLoaderTable loaders_;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
};

// A template from file text, through the authored loader.
std::shared_ptr<Template> load_template_text(const std::string& text, const std::string& path,
                                             AssetResolver& resolver, Engine& engine);

// The text of tests/data/authored/<name>.
std::string fixture_text(const std::string& name);

}  // namespace engine::testing
