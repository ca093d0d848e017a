// Skeleton pass cost per frame: 100 skeletons of 30 bones and 20 region slots
// playing a looping animation that keys every bone (rotate, translate,
// scale), colour on 5 slots, attachments on 2, with 2 events per loop heard
// by a listener. One iteration is one engine frame: state update, pose, world
// transforms, event delivery, then the render step building every quad (null
// backend). Counters: ns_per_skeleton and allocs_per_frame (0 when steady).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/alloc_counter.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_data.hpp"

namespace {

using engine::skeleton::SkeletonAnimation;
using engine::skeleton::SkeletonData;
using Json = nlohmann::json;

// Later code leans on these counts: slot i hangs on bone i, so kSlots must not pass kBones. The
// overlay animation names bones b0 to b9 and slot s7, so it needs at least 10 bones and 8 slots.
constexpr int kBones = 30;
constexpr int kSlots = 20;
constexpr double kFrame = 1.0 / 60.0;

// Answers each asset request with the same 32 x 32 sprite, whatever the name or type, so parsing
// the skeleton needs no files and attachments "a" and "b" share one texture.
struct OneSprite : engine::AssetResolver {
  std::shared_ptr<engine::Sprite> sprite = engine::Sprite::create(engine::Texture::create(32, 32, "region"), {0, 0, 32, 32});
  std::shared_ptr<engine::Asset> resolve(std::string_view, std::type_index) override { return sprite; }
};

// Offsets the rotation by 3 per bone so that the bones don't hold equal values: bone 4 goes 12,
// 52, 12. Rotation and scale end on their first value, so the loop closes smoothly, while the
// translation ends at (0.1, 0.2) and starts again from 0.
Json bone_keys(int bone) {
  const float phase = static_cast<float>(bone) * 3.0f;
  return {{"bone", fmt::format("b{}", bone)},
          {"rotate", {{{"time", 0}, {"value", phase}}, {{"time", 0.5}, {"value", phase + 40}}, {{"time", 1}, {"value", phase}}}},
          {"translate", {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 1}, {"x", 0.1}, {"y", 0.2}}}},
          {"scale", {{{"time", 0}, {"x", 1}, {"y", 1}}, {{"time", 0.5}, {"x", 1.2}, {"y", 0.9}}, {{"time", 1}, {"x", 1}, {"y", 1}}}}};
}

// "loop" keys every bone; "overlay" keys the first ten bones' rotation and one attachment.
std::string skeleton_json() {
  Json bones = Json::array(), slots = Json::array(), attachments = Json::array(), keyed = Json::array();
  for (int i = 0; i < kBones; ++i) {
    Json bone{{"name", fmt::format("b{}", i)}, {"x", 0.1}, {"rotation", 5}};
    // Builds a binary tree: bones 1 and 2 hang on 0, bones 3 and 4 on 1, and bone 29 on 14. A
    // parent has a lower index than its child, so it is listed first.
    if (i > 0) bone["parent"] = fmt::format("b{}", (i - 1) / 2);
    bones.push_back(bone);
    keyed.push_back(bone_keys(i));
  }
  Json slot_keys = Json::array();
  for (int i = 0; i < kSlots; ++i) {
    const std::string slot = fmt::format("s{}", i);
    slots.push_back({{"name", slot}, {"bone", fmt::format("b{}", i)}, {"attachment", "a"}});
    attachments.push_back({{"slot", slot}, {"name", "a"}, {"sprite", "region"}});
    // Same sprite as "a" but shifted by 0.2, so swapping attachments changes the quad's place and
    // not its texture.
    attachments.push_back({{"slot", slot}, {"name", "b"}, {"sprite", "region"}, {"x", 0.2}});
    Json keys{{"slot", slot}};
    if (i < 5) keys["color"] = {{{"time", 0}, {"color", {1, 1, 1, 1}}}, {{"time", 1}, {"color", {1, 0.5, 0.5, 0.8}}}};
    if (i >= 5 && i < 7) keys["attachment"] = {{{"time", 0}, {"name", "a"}}, {{"time", 0.5}, {"name", "b"}}};
    // An entry holding only the slot's name has size 1 and is dropped. Slots 0 to 4 get colour
    // keys, 5 and 6 attachment keys, and 7 to 19 none.
    if (keys.size() > 1) slot_keys.push_back(keys);
  }
  Json overlay = Json::array();
  for (int i = 0; i < 10; ++i) overlay.push_back({{"bone", fmt::format("b{}", i)}, {"rotate", {{{"time", 0}, {"value", 0}}, {{"time", 0.5}, {"value", 20}}}}});
  Json loop{{"name", "loop"}, {"duration", 1}, {"bones", keyed}, {"slots", slot_keys}};
  // Json::array fixes the outer level as an array, where a plain brace list leaves the choice
  // between array and object to the library's deduction.
  loop["events"] = Json::array({Json{{"time", 0.25}, {"name", "step"}}, Json{{"time", 0.75}, {"name", "step"}}});
  // The loop animation has no keys for s7, so on this slot the overlay track doesn't compete with
  // track 0.
  Json overlay_slot{{"slot", "s7"}, {"attachment", Json::array({Json{{"time", 0}, {"name", "b"}}})}};
  Json overlay_animation{{"name", "overlay"}, {"duration", 0.5}, {"bones", overlay}};
  overlay_animation["slots"] = Json::array({overlay_slot});
  Json root{{"name", "bench"}, {"bones", bones}, {"slots", slots}};
  root["skins"] = Json::array({Json{{"name", "default"}, {"attachments", attachments}}});
  root["events"] = Json::array({Json{{"name", "step"}}});
  root["animations"] = Json::array({loop, overlay_animation});
  return root.dump();
}

void run_skeletons(benchmark::State& state, bool two_tracks) {
  engine::Engine engine;
  auto backend = std::make_shared<engine::render::NullBackend>();
  engine::render::RenderSystem renderer(engine, backend);
  auto& camera_object = engine.create_object("Camera");
  camera_object.transform().set_position({0, 0, -10});
  camera_object.add_component<engine::Camera>().main = true;

  OneSprite resolver;
  // Parsed once, outside the timed loop, and shared by the skeletons; each keeps its own animation
  // state.
  const auto data = SkeletonData::parse(skeleton_json(), resolver);
  const int count = static_cast<int>(state.range(0));
  std::int64_t events = 0;
  for (int i = 0; i < count; ++i) {
    auto& object = engine.create_object(fmt::format("Skeleton{}", i));
    // Integer division lays out rows of ten: skeleton 37 stands at x = 7 - 5 = 2 and y = 3 - 5 =
    // -2.
    object.transform().set_position({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 5, 0});
    auto& skeleton = object.add_component<SkeletonAnimation>();
    skeleton.skeleton_data = data;
    // Comes after skeleton_data is set and before state() is used to start the tracks.
    skeleton.initialize();
    skeleton.state()->set_animation(0, "loop", true);
    if (two_tracks) skeleton.state()->set_animation(1, "overlay", true);
    skeleton.state()->event += [&events](engine::skeleton::TrackEntry&, const engine::skeleton::EventKey&) { ++events; };
  }
  // 120 frames make 2 seconds: two rounds of the loop and four of the 0.5 s overlay, so the
  // attachment swaps and both events have come up before measuring starts.
  engine.step_frames(120, kFrame);  // warm-up: every buffer at its steady size

  // Created after the warm-up, so that buffers growing to their steady size don't show as
  // allocations per frame.
  bench::AllocationMeter meter;
  for (auto _ : state) engine.step(kFrame);
  meter.report(state);
  // (skeletons x iterations / 1e9) per second, inverted: nanoseconds per skeleton.
  state.counters["ns_per_skeleton"] = benchmark::Counter(
      count * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // A running total, not a rate: the listener was attached before the warm-up, so those events are
  // in it too.
  state.counters["events"] = static_cast<double>(events);
}

void BM_Skeletons(benchmark::State& state) { run_skeletons(state, false); }
void BM_SkeletonsTwoTracks(benchmark::State& state) { run_skeletons(state, true); }

// The argument is the number of skeletons, read back as state.range(0).
BENCHMARK(BM_Skeletons)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonsTwoTracks)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
