#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/data/authored_json.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/data/object_writer.hpp"
#include "engine/data/scene_file_loader.hpp"
#include "engine/log/log_capture.hpp"

namespace engine::testing {

// Checks that a scene file's objects carry every authored field: the file
// loads without a warning, and each root, dumped as loaded and dumped after
// instantiate, writes back every field value the file gave. References are
// left to the caller (their ids differ between file and dump).
class AuthoredRoundTrip {
 public:
  AuthoredRoundTrip(Engine& engine, AssetResolver& resolver) : engine_(engine), resolver_(resolver) {}

  // The scene text's document, loaded into the active scene; null on failure.
  const nlohmann::json* load(const std::string& scene_text) {
    auto document = parse_authored_json(scene_text, "fields.scene.json");
    if (!document) return nullptr;
    document_ = std::move(*document);
    LogCapture capture;
    if (!populate_scene(document_, "fields.scene.json", engine_, engine_.active_scene(), resolver_)) return nullptr;
    for (const auto& record : capture.records()) ADD_FAILURE() << "load warning: " << record.message;
    return &document_;
  }

  // Every root of the loaded file, as loaded and as instantiated.
  void expect_roots_round_trip() {
    for (const auto& root : document_["roots"]) {
      SceneObject* object = engine_.find(root["name"].get<std::string>());
      ASSERT_NE(object, nullptr) << root["name"];
      expect_same_fields(root, dump_object(*object), "loaded");
      expect_same_fields(root, dump_object(instantiate(*object)), "instantiated");
    }
  }

 private:
  static void expect_same_fields(const nlohmann::json& authored, const nlohmann::json& dumped, const char* stage) {
    const nlohmann::json components = authored.value("components", nlohmann::json::array());
    for (const auto& component : components) {
      const auto type = component["type"].get<std::string>();
      const nlohmann::json* written = component_of(dumped, type);
      ASSERT_NE(written, nullptr) << stage << ": no " << type;
      const nlohmann::json fields = component.value("fields", nlohmann::json::object());
      const nlohmann::json written_fields = written->value("fields", nlohmann::json::object());
      for (const auto& [name, value] : fields.items()) {
        if (value.is_object() && value.contains("ref")) continue;
        EXPECT_EQ(written_fields.value(name, nlohmann::json()), value) << stage << ": " << type << "." << name;
      }
    }
  }
  static const nlohmann::json* component_of(const nlohmann::json& entry, const std::string& type) {
    const auto components = entry.find("components");
    if (components == entry.end()) return nullptr;
    for (const auto& component : *components) {
      if (component["type"] == type) return &component;
    }
    return nullptr;
  }

  Engine& engine_;
  AssetResolver& resolver_;
  nlohmann::json document_;
};

}  // namespace engine::testing
