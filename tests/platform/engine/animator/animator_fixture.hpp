/*
 * Provides the shared setup for animator tests: clips and a controller as JSON, a resolver that
 * serves them from memory, and a component that writes received animation events into a list.
 * AnimatorFixture ties them together: it registers the event methods, loads the clips and steps
 * past the boot frame. A test then calls add_animator, advances time with steps, and asks in and
 * count for the outcome.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animator/animation_clip.hpp"
#include "engine/animator/animator.hpp"
#include "engine/animator/animator_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/core/registration.hpp"
#include "engine/log/log_capture.hpp"

namespace engine::animator_testing {

// Assets by path, as the resources would resolve them.
struct MemoryResolver : AssetResolver {
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
  std::shared_ptr<Asset> resolve(std::string_view path, std::type_index type) override {
    const auto found = assets.find(path);
    // The asset's dynamic type must be exactly the requested one; asking for a base type gives
    // null, the same as an unknown path.
    if (found == assets.end() || std::type_index(typeid(*found->second)) != type) return nullptr;
    return found->second;
  }
};

// Records the animation events it receives as "<label> <method>[ <argument>]".
struct EventReceiver : Component {
  std::string label;
  // Not owned, and must be set before the first event arrives, since record follows it unchecked.
  std::vector<std::string>* log = nullptr;
  void record(const std::string& entry) { log->push_back(label + " " + entry); }
};

inline void register_event_receiver() {
  // The method registry is shared by the whole process, so the static makes repeated fixtures
  // register the methods just once.
  static const bool registered = [] {
    auto& methods = MethodRegistry::instance();
    const TypeInfo& type = type_info_of<EventReceiver>();
    // Label A and argument mid give the entry "A Mark mid"; a Bool event gives "A Show true".
    methods.add(type, "Mark", MethodArgKind::String, [](Component& c, const MethodArg& arg) {
      static_cast<EventReceiver&>(c).record("Mark " + std::get<std::string>(arg));
    });
    methods.add(type, "Show", MethodArgKind::Bool, [](Component& c, const MethodArg& arg) {
      static_cast<EventReceiver&>(c).record(std::string("Show ") + (std::get<bool>(arg) ? "true" : "false"));
    });
    return true;
  }();
  (void)registered;
}

// States idle (loop 1 s: Mark start / mid / end at 0, 0.5, 1; speed × "speed"),
// talk (loop 1 s at speed 2, an event nobody receives), joy (0.5 s once, Show
// true at its end; back to idle by exit time) and wave (joy's clip, no way
// out). Triggers Joy and Talk, bool isTalk, float speed.
inline constexpr const char* kIdleClip = R"({"name": "idle", "length": 1, "loop": true,
  "curves": [{"type": "Transform", "property": "localPosition.x", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}],
  "events": [{"time": 0.5, "method": "Mark", "argument": "mid"}, {"time": 0, "method": "Mark", "argument": "start"},
             {"time": 1, "method": "Mark", "argument": "end"}]})";
inline constexpr const char* kTalkClip = R"({"name": "talk", "length": 1, "loop": true,
  "events": [{"time": 0, "method": "Nobody"}]})";
inline constexpr const char* kJoyClip = R"({"name": "joy", "length": 0.5,
  "events": [{"time": 0.5, "method": "Show", "argument": true}]})";
// In idle a set Talk matches two transitions, idle to joy and any to talk, so precedence between
// them is observable. No transition leads to wave, so a test has to enter it directly.
inline constexpr const char* kController = R"({
  "parameters": [{"name": "Joy", "type": "trigger"}, {"name": "Talk", "type": "trigger"},
                 {"name": "isTalk", "type": "bool"}, {"name": "speed", "type": "float", "default": 1}],
  "layers": [{"name": "Base", "default_state": "idle",
    "states": [{"name": "idle", "clip": "Anim/idle", "speed_parameter": "speed", "behaviours": [{"type": "Recorder", "fields": {"label": "I"}}]},
               {"name": "talk", "clip": "Anim/talk", "speed": 2},
               {"name": "joy", "clip": "Anim/joy", "behaviours": [{"type": "Recorder", "fields": {"label": "J"}}]},
               {"name": "wave", "clip": "Anim/joy"}],
    "transitions": [
      {"from": "idle", "to": "talk", "conditions": [{"parameter": "isTalk", "op": "true"}]},
      {"from": "idle", "to": "joy", "conditions": [{"parameter": "Joy", "op": "set"}]},
      {"from": "idle", "to": "joy", "conditions": [{"parameter": "Talk", "op": "set"}]},
      {"from": "any", "to": "talk", "conditions": [{"parameter": "Talk", "op": "set"}]},
      {"from": "talk", "to": "idle", "conditions": [{"parameter": "isTalk", "op": "false"}]},
      {"from": "joy", "to": "idle", "exit_time": 1}]}]})";

// An engine past its boot frame (which has dt 0) with the object "Hero".
struct AnimatorFixture {
  LogCapture log_capture;
  Engine engine;
  MemoryResolver resolver;
  std::vector<std::string> events;
  // Created from engine, which must therefore be declared above it.
  SceneObject& hero = engine.create_object("Hero");
  Animator* animator = nullptr;

  AnimatorFixture() {
    register_event_receiver();
    // Clips must be in the resolver before add_animator parses a controller that names them.
    add_clip("Anim/idle", kIdleClip);
    add_clip("Anim/talk", kTalkClip);
    add_clip("Anim/joy", kJoyClip);
    auto& receiver = hero.add_component<EventReceiver>();
    receiver.label = "A";
    receiver.log = &events;
    // Uses up the boot frame with its dt of 0, so later steps count in full.
    engine.step();
  }

  void add_clip(const std::string& path, const char* json) { resolver.assets[path] = AnimationClip::parse(json, resolver); }

  // Call once per fixture before in(), which follows the animator pointer. A test can pass its own
  // JSON, whose clips must already be added.
  Animator& add_animator(const char* controller_json = kController) {
    animator = &hero.add_component<Animator>();
    animator->controller = AnimatorController::parse(controller_json, resolver, "Test");
    return *animator;
  }

  // At the default 0.25 s, four steps make one loop of idle at speed 1 and two steps reach the end
  // of joy.
  void steps(int count, double dt = 0.25) {
    for (int i = 0; i < count; ++i) engine.step(dt);
  }
  bool in(std::string_view state) const { return animator->current_state_info().is_name(state); }
  // Matches whole entries, label included, so "Mark mid" without the "A " finds nothing.
  int count(const std::string& entry) const { return static_cast<int>(std::count(events.begin(), events.end(), entry)); }
};

}  // namespace engine::animator_testing
