// Authored data: scene loading (parse, then object creation with callbacks)
// and instantiating a template.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/registration.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/describe.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/data/scene_file_loader.hpp"

namespace {

using engine::Engine;

// Has one field each of float, integer, string, vector and object reference type, so that loading
// has to convert all five kinds. The callbacks only bump a counter, which keeps their own work out
// of the figures.
class Spinner : public engine::Script {
 public:
  float speed_ = 1;
  std::int32_t turns_ = 0;
  std::string label_;
  engine::Vector3 axis_{0, 1, 0};
  engine::Ref<engine::SceneObject> partner_;
  int awakened_ = 0;
  void awake() override { ++awakened_; }
  void on_enable() override { ++awakened_; }
};

// Answers each request with null. The generated scenes name no assets, so nothing in them depends
// on a result.
class NoAssets : public engine::AssetResolver {
 public:
  std::shared_ptr<engine::Asset> resolve(std::string_view, std::type_index) override { return nullptr; }
};

void register_types() {
  // The static's initializer runs on the first call only, so several benchmarks can call this
  // without registering the component twice.
  static const bool done = [] {
    engine::TypeDescription description;
    description.short_name = "Spinner";
    engine::register_component<Spinner>(std::move(description));
    engine::describe<Spinner>()
        .field("speed", &Spinner::speed_)
        .field("turns", &Spinner::turns_)
        .field("label", &Spinner::label_)
        .field("axis", &Spinner::axis_)
        .field("partner", &Spinner::partner_);
    return true;
  }();
  (void)done;
}

// `groups` roots of ten objects each (a root and nine children), every
// object with a Spinner that references its group's root.
std::string object_entries(int groups) {
  std::string roots;
  for (int g = 0; g < groups; ++g) {
    std::string children;
    for (int c = 0; c < 9; ++c) {
      // The comma goes before each child but the first, which leaves no trailing comma in the
      // array. Doubled braces in the format string print as one. For c = 2 in group 5 this gives
      // "Child2" at x = 2 with 2 turns and the label "c2", its partner pointing at "g5".
      children += fmt::format(
          R"({}{{"name": "Child{}", "transform": {{"position": [{}, 0, 0]}}, "components": [{{"type": "Spinner",
          "fields": {{"speed": 2.5, "turns": {}, "label": "c{}", "axis": [0, 0, 1], "partner": {{"ref": "g{}"}}}}}}]}})",
          c ? "," : "", c, c, c, c, g);
    }
    // The id written here is what the children's "ref" entries name, so the two must keep the same
    // "g" plus number form.
    roots += fmt::format(R"({}{{"id": "g{}", "name": "Group{}", "components": [{{"type": "Spinner"}}], "children": [{}]}})",
                         g ? "," : "", g, g, children);
  }
  return roots;
}

const std::string& scene_text() {
  // 100 groups of ten objects make the 1000 in the benchmarks' names. The text is built by the
  // first call and kept for later ones.
  static const std::string text = R"({"format": 1, "roots": [)" + object_entries(100) + "]}";
  return text;
}

void BM_SceneParse1000(benchmark::State& state) {
  // The last argument turns exceptions off, so a syntax error would give a discarded value instead
  // of a throw.
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(scene_text(), nullptr, false));
  state.SetLabel("ms per load: parse only");
}
BENCHMARK(BM_SceneParse1000)->Unit(benchmark::kMillisecond);

void BM_SceneCreate1000(benchmark::State& state) {
  register_types();
  const auto document = nlohmann::json::parse(scene_text());
  NoAssets assets;
  for (auto _ : state) {
    // The clock stands still while the engine is built. It stops again before the inner block
    // ends, so the engine's destruction is not timed either, and only populate_scene is measured.
    state.PauseTiming();
    {
      Engine engine;
      state.ResumeTiming();
      populate_scene(document, "bench.scene.json", engine, engine.active_scene(), assets);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetLabel("ms per load: objects, fields, references, creation and enable callbacks");
}
BENCHMARK(BM_SceneCreate1000)->Unit(benchmark::kMillisecond);

void BM_Instantiate100(benchmark::State& state) {
  register_types();
  Engine engine;
  NoAssets assets;
  // Ten groups of ten objects; with the template root added below, each copy has 101.
  const auto document = nlohmann::json::parse(R"({"format": 1, "roots": [)" + object_entries(10) + "]}");
  populate_scene(document, "bench.scene.json", engine, engine.active_scene(), assets);
  // One 100-object tree: the ten groups under one root, detached like a template.
  engine::SceneObject& root = engine.create_detached_object("Template");
  for (const auto& group : engine.active_scene().root_objects()) group->transform().set_parent(&root.transform());
  for (auto _ : state) {
    engine::SceneObject& copy = engine::instantiate(root);
    // Cleaning up is kept off the clock. Each copy is destroyed before the next is made, so copies
    // do not pile up and change what later iterations measure.
    state.PauseTiming();
    engine.destroy_immediate(copy);
    engine.step(0);
    state.ResumeTiming();
  }
  state.SetLabel("us per copy of 101 objects");
}
BENCHMARK(BM_Instantiate100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
