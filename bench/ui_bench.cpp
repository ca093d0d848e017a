// UI costs on the null backend: the canvas update of a 500-element canvas
// (after a screen resize, after one row's size change, with nothing changed,
// the first text-mesh build), one raycast over 500 targets, a dispatched
// press-drag-release and one tester-overlay frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/engine_types.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/gui/gui.hpp"
#include "engine/ui/gui/gui_behaviour.hpp"
#include "engine/ui/gui/gui_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

using namespace engine;
using namespace engine::ui;

// Creates the object with a RectTransform as its transform, which is what makes the static_cast
// below valid. A null parent gives a root object.
RectTransform& make(Engine& engine, const std::string& name, Transform* parent, Vector2 size) {
  SceneObject& object = engine.create_object_with_transform<RectTransform>(name, parent);
  auto& rect = static_cast<RectTransform&>(object.transform());
  rect.set_size_delta(size);
  return rect;
}

// A scroll view holding a vertical group of 250 rows, each an image and a text, inside nested groups.
struct ListCanvas {
  // Must stay the first member: ui is initialised from it, and members are initialised in the
  // order they are declared.
  Engine engine;
  UiSystem& ui = engine.module_state<UiSystem>();
  // These pointers are borrowed from objects created in the engine above and must not be used
  // after it is gone.
  Canvas* canvas = nullptr;
  RectTransform* first_row = nullptr;
  std::vector<Text*> labels;

  // Sets the screen size before the canvas exists, then nests canvas, outer group, scroll view,
  // content and rows, so a layout change has several levels to pass through.
  ListCanvas() {
    engine.module_state<RenderWorld>().set_screen_size(1280, 720);
    ensure_event_system();
    RectTransform& root = make(engine, "Canvas", nullptr, {0, 0});
    canvas = &root.object().add_component<Canvas>();
    root.object().add_component<GraphicRaycaster>();
    RectTransform& outer = make(engine, "Outer", &root, {600, 700});
    outer.object().add_component<VerticalLayout>();
    RectTransform& view = make(engine, "View", &outer, {600, 700});
    view.object().add_component<Image>();
    auto& scroll = view.object().add_component<ScrollView>();
    // 250 rows of 40 make the content 10000 high against a view of 700, so most rows lie outside
    // the view.
    RectTransform& content = make(engine, "Content", &view, {600, 250 * 40});
    scroll.content = content.ref_as<RectTransform>();
    auto& rows = content.object().add_component<VerticalLayout>();
    rows.spacing = 2;
    for (int i = 0; i < 250; ++i) {
      RectTransform& row = make(engine, "Row", &content, {600, 40});
      row.object().add_component<Image>();
      RectTransform& label = make(engine, "Label", &row, {500, 30});
      auto& text = label.object().add_component<Text>();
      text.set_text("Row " + std::to_string(i));
      labels.push_back(&text);
      // Keeps row 0, the one whose size the one-row benchmark changes.
      if (!first_row) first_row = &row;
    }
  }
};

void BM_UiCanvasUpdateAfterResize(benchmark::State& state) {
  ListCanvas list;
  // The first layout of the new canvas is done here, so the loop times only the reaction to a
  // resize.
  list.ui.update_canvases();
  int flip = 0;
  for (auto _ : state) {
    // flip goes 1, 0, 1, so the width alternates between 1344 and 1280 and each update meets a
    // size different from the last one.
    list.engine.module_state<RenderWorld>().set_screen_size(1280 + (flip ^= 1) * 64, 720);
    list.ui.update_canvases();
  }
}
BENCHMARK(BM_UiCanvasUpdateAfterResize)->Unit(benchmark::kMicrosecond);

// The counter gives the nodes the last update revisited: the rows the
// layout moved and their subtrees, not the whole canvas.
void BM_UiCanvasUpdateAfterOneRowChange(benchmark::State& state) {
  ListCanvas list;
  list.ui.update_canvases();
  int flip = 0;
  for (auto _ : state) {
    // The height alternates between 41 and 40. Setting the same value twice would leave the update
    // with no change to work on.
    list.first_row->set_size_delta({600, 40.0f + static_cast<float>(flip ^= 1)});
    list.ui.update_canvases();
  }
  // Read after the loop, so it describes the last update alone and is not a sum over the
  // iterations.
  state.counters["visited"] = static_cast<double>(list.canvas->tree().last_visit_count());
}
BENCHMARK(BM_UiCanvasUpdateAfterOneRowChange)->Unit(benchmark::kMicrosecond);

// Asks each label for its mesh before reading its rebuild count, so that a rebuild set off by the
// request is already in the sum.
std::size_t label_rebuilds(ListCanvas& list) {
  std::size_t rebuilds = 0;
  for (Text* label : list.labels) {
    benchmark::DoNotOptimize(label->mesh().vertex_count());
    rebuilds += label->rebuild_count();
  }
  return rebuilds;
}

// Nothing changed: the update only compares what it recorded; the counters
// give the label meshes rebuilt afterwards and the nodes revisited (none).
void BM_UiCanvasUpdateUnchanged(benchmark::State& state) {
  ListCanvas list;
  list.ui.update_canvases();
  // This call also builds meshes still pending from the setup. Subtracting its total leaves only
  // the rebuilds that came after the baseline.
  const std::size_t before = label_rebuilds(list);
  for (auto _ : state) list.ui.update_canvases();
  state.counters["rebuilds"] = static_cast<double>(label_rebuilds(list) - before);
  state.counters["visited"] = static_cast<double>(list.canvas->tree().last_visit_count());
}
BENCHMARK(BM_UiCanvasUpdateUnchanged)->Unit(benchmark::kMicrosecond);

// Marks the 250 labels dirty and then requests their meshes, so each iteration builds them anew.
// No canvas update runs inside the loop, which keeps layout out of the time.
void BM_UiFirstTextMeshBuild(benchmark::State& state) {
  ListCanvas list;
  list.ui.update_canvases();
  for (auto _ : state) {
    for (Text* label : list.labels) label->set_dirty();
    for (Text* label : list.labels) benchmark::DoNotOptimize(label->mesh().vertex_count());
  }
}
BENCHMARK(BM_UiFirstTextMeshBuild)->Unit(benchmark::kMicrosecond);

// Three overlay canvases of 500 raycast targets in all.
struct HitCanvases {
  Engine engine;
  UiSystem& ui = engine.module_state<UiSystem>();

  // Fills three canvases with 167 images each, 501 targets, and runs the canvas update at the end,
  // so both benchmarks using it start with the layout done.
  HitCanvases() {
    engine.module_state<RenderWorld>().set_screen_size(1280, 720);
    ensure_event_system();
    for (int c = 0; c < 3; ++c) {
      RectTransform& root = make(engine, "Canvas", nullptr, {0, 0});
      // Distinct sorting orders 0, 1 and 2 give hits from different canvases a defined order.
      root.object().add_component<Canvas>().sorting_order = c;
      root.object().add_component<GraphicRaycaster>();
      for (int i = 0; i < 167; ++i) {
        RectTransform& rect = make(engine, "Target", &root, {40, 40});
        // Columns and rows are 30 apart while targets are 40 wide, so neighbours overlap by 10 and
        // one point can hit several. Target 45 is column 5, row 2, at (-150, -90).
        rect.set_anchored_position({static_cast<float>(i % 20) * 30 - 300, static_cast<float>(i / 20) * 30 - 150});
        rect.object().add_component<Image>();
      }
    }
    ui.update_canvases();
  }
};

void BM_UiRaycast(benchmark::State& state) {
  HitCanvases canvases;
  // The point is the middle of the 1280 x 720 screen.
  for (auto _ : state) benchmark::DoNotOptimize(canvases.ui.raycast_all({640, 360}).size());
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

void BM_UiPressDragReleaseDispatch(benchmark::State& state) {
  HitCanvases canvases;
  // A reference, so the pointers written below are the ones dispatch() reads.
  PointerInput& input = canvases.ui.input();
  for (auto _ : state) {
    // One dispatch per step: press at 640, move 20 to the right while held, release in place. The
    // release matters, because without it the next iteration would not begin with a new press.
    input.pointers = {{0, {640, 360}, true}};
    canvases.ui.dispatch();
    input.pointers = {{0, {660, 360}, true}};
    canvases.ui.dispatch();
    input.pointers = {{0, {660, 360}, false}};
    canvases.ui.dispatch();
  }
}
BENCHMARK(BM_UiPressDragReleaseDispatch)->Unit(benchmark::kMicrosecond);

// A tester panel: a button, a label, a slider and a 200-line scroll view.
class TesterPanel final : public gui::GuiBehaviour {
 public:
  // The calls describe the whole panel anew each time. Each control takes its current value and
  // returns the new one, so what must last between frames is kept in the members.
  void on_gui(gui::Gui& gui) override {
    if (gui.button({20, 20, 200, 60}, "Test Helper", {.font_size = 30})) on_ = !on_;
    gui.label({20, 90, 600, 40}, "<b>state</b> <color=red>error</color> <color=#00ff00>ok</color>");
    value_ = gui.horizontal_slider({20, 140, 400, 30}, value_, 0.0f, 100.0f);
    scroll_ = gui.begin_scroll_view({20, 180, 600, 500}, scroll_, {0, 0, 580, 200 * 20.0f});
    for (int i = 0; i < 200; ++i) gui.label({0, i * 20.0f, 580, 20}, "log line with some words in it", {.font_size = 14});
    gui.end_scroll_view();
  }

 private:
  bool on_ = false;
  float value_ = 50.0f;
  Vector2 scroll_;
};

void BM_UiOverlayFrame(benchmark::State& state) {
  Engine engine;
  engine.module_state<RenderWorld>().set_screen_size(1280, 720);
  engine.create_object("Panel").add_component<TesterPanel>();
  auto backend = std::make_shared<render::NullBackend>();
  gui::GuiSystem& overlay = engine.module_state<gui::GuiSystem>();
  // One frame runs untimed, so first-use work stays out of the result.
  overlay.run_frame();
  for (auto _ : state) {
    overlay.run_frame();
    overlay.draw(backend);
  }
}
BENCHMARK(BM_UiOverlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN because the engine types have to be registered before a
// benchmark creates objects. Initialize takes the library's own flags out of argc and argv.
int main(int argc, char** argv) {
  engine::register_engine_types();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
