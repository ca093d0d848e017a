#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rolls/items/fish_and_cucumber.hpp"
#include "game/rolls/items/kitchen_van_script.hpp"
#include "game/rolls/items/knife_script.hpp"
#include "game/rolls/items/move_bambuk_up_script.hpp"
#include "game/rolls/items/nori_script.hpp"
#include "game/rolls/items/pan_script.hpp"
#include "game/rolls/items/plate_script.hpp"
#include "game/rolls/items/rice_in_plate_script.hpp"
#include "game/rolls/items/rice_manager.hpp"
#include "game/rolls/items/roll_part_script.hpp"
#include "game/rolls/items/sauce_script.hpp"
#include "game/rolls/items/take_bambuk_script.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "game/shell/map/map_controller.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "support/child/scripted_child.hpp"

namespace {

constexpr int kLongWait = 1500;

bool Playing(std::string_view name, KWO::StreamGroup group) {
  return KWO::Audio::AudioControllerBase::GetGroup(static_cast<int>(group)).FindPlaying(name, false) != nullptr;
}

// Plays the rice-roll scene from the map as a child would and keeps the
// order in which the progress markers light.
class RolesChild {
 public:
  test_support::ScriptedChild child{{.seed = 1, .start_scene = "Map"}};
  std::vector<int> lit;
  bool mapStarted = false;

  template <class T>
  T& Script(std::string_view name) {
    engine::SceneObject* object = child.find(name);
    if (object == nullptr) throw std::logic_error("no " + std::string(name));
    return *object->get_component<T>();
  }
  engine::Vector2 At(std::string_view name) { return child.screen_point(*child.find(name)); }
  engine::Vector2 At(engine::Vector3 world) { return child.screen_point(world); }
  engine::Vector3 World(std::string_view name) { return child.find(name)->transform().position(); }

  ::testing::AssertionResult WaitFor(std::string_view step, const std::function<bool()>& condition,
                                     int frames = kLongWait) {
    return child.wait_until(step, [&] {
      Track();
      return condition();
    }, frames);
  }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    const std::array path{from, to};
    child.drag(path, 12);
    Track();
  }
  void Track() {
    const auto& markers = RolesController::Instance() ? RolesController::Instance()->m_CompleteStage
                                                      : std::vector<engine::Ref<engine::SceneObject>>{};
    for (int i = 0; i < static_cast<int>(markers.size()); ++i) {
      if (markers[i] && markers[i]->active_self() && std::find(lit.begin(), lit.end(), i) == lit.end()) lit.push_back(i);
    }
  }
  // Presses at `from`, glides to the path's first point, then follows the
  // path round and round, a point a frame, until `done`; then lets go.
  ::testing::AssertionResult Hold(engine::Vector2 from, const std::vector<engine::Vector2>& path,
                                  const std::function<bool()>& done, int frames = kLongWait) {
    child.press(from);
    child.step();
    for (int i = 1; i <= 12; ++i) {
      child.move(from + (path.front() - from) * (static_cast<float>(i) / 12));
      child.step();
    }
    engine::Vector2 last = path.front();
    for (int frame = 0; !done(); ++frame) {
      if (frame >= frames) {
        child.release(last);
        return ::testing::AssertionFailure() << "the hold did not end its step";
      }
      last = path[static_cast<std::size_t>(frame) % path.size()];
      child.move(last);
      child.step();
      Track();
    }
    child.release(last);
    return ::testing::AssertionSuccess();
  }
  // Where the pointer goes for the paddle's tip to be at `tip`.
  engine::Vector2 PaddleAt(const KitchenVanScript& paddle, engine::Vector3 tip) {
    return At(tip - paddle.m_Target->local_position());
  }
  // From the map once it has started, through its rice-roll button.
  ::testing::AssertionResult EnterRoles() {
    if (auto map = child.wait_for_scene("Map"); !map) return map;
    child.find("MapController")->get_component<KWO::MapController>()->OnStart.add_listener([this] { mapStarted = true; });
    if (auto ready = child.wait_until("the map to start", [this] { return mapStarted; }); !ready) return ready;
    if (auto tapped = child.tap("Dishes/Roles"); !tapped) return tapped;
    return child.wait_until("the rice-roll scene to be entered", [&] { return child.active_scene() == "Roles"; });
  }
  // Taps a holder until every place on the roll is filled.
  ::testing::AssertionResult FillRoll(std::string_view holder) {
    auto& pieces = Script<PieceHolder>(holder);
    if (auto ready = WaitFor("the pieces to wait for taps", [&] { return pieces.isActive; }); !ready) return ready;
    while (pieces.isActive) {
      if (auto free = WaitFor("the piece under way to land", [&] { return !pieces.isDown || !pieces.isActive; });
          !free) {
        return free;
      }
      if (!pieces.isActive) break;
      child.tap(At(holder));
      child.step();
    }
    return ::testing::AssertionSuccess();
  }
};

TEST(RolesFlow, TheChildRollsTheRiceFromTheMapToTheDragonScene) {
  RolesChild play;
  test_support::ScriptedChild& child = play.child;
  ASSERT_TRUE(play.EnterRoles());
  child.step();
  EXPECT_TRUE(Playing("roles-qz-49", KWO::StreamGroup::FX));
  bool music = false;
  for (const char* song : {"Loop 27 song", "Loop 101 song", "Loop 102 song"}) music = music || Playing(song, KWO::StreamGroup::MUSIC);
  EXPECT_TRUE(music);

  // The pan: once too far, once on its outline.
  auto& pan = play.Script<PanScript>("Pan");
  ASSERT_TRUE(play.WaitFor("the pan to wait for the child", [&] { return pan.isActive; }));
  ASSERT_TRUE(child.wait_fade_gone());
  const engine::Vector3 outline = play.World("PanContur");
  play.Drag(play.At("Pan"), play.At(outline + engine::Vector3{2.5F, -2, 0}));
  ASSERT_TRUE(play.WaitFor("the pan to come back", [&] { return !pan.isDown; }, 60));
  child.step(40);
  play.Drag(play.At("Pan"), play.At(outline + engine::Vector3{0.5F, -0.5F, 0}));
  ASSERT_TRUE(play.WaitFor("the pan to pour", [&] { return !pan.isActive; }, 10));

  // The mats: mat 0 too far, mat 1 on the outline.
  ASSERT_TRUE(play.WaitFor("the table to show", [&] { return RolesController::Instance()->m_GameBasic->active_self(); }));
  auto& mat0 = play.Script<TakeBambukScript>("Mat0");
  auto& mat1 = play.Script<TakeBambukScript>("Mat1");
  ASSERT_TRUE(play.WaitFor("the mats to wait for the child", [&] { return mat1.isActive; }));
  ASSERT_TRUE(child.wait_fade_gone());
  const engine::Vector3 mat0Rest = play.World("MatTarget0");
  play.Drag(play.At("Mat0"), play.At(mat0Rest + engine::Vector3{3, 3, 0}));
  ASSERT_TRUE(play.WaitFor("mat 0 to come back", [&] {
    return (mat0.transform().position() - mat0Rest).magnitude() < 0.01F;
  }, 120));
  play.Drag(play.At("Mat1"), play.At("MatContur"));
  ASSERT_TRUE(play.WaitFor("the mat to roll out", [&] { return RolesController::Instance()->m_Bambuk->active_self(); }, 300));
  EXPECT_FALSE(mat0.isActive);

  // The sauce bottle held with its spout over the rice until it has poured enough.
  auto& sauce = play.Script<SauceScript>("Sauce");
  ASSERT_TRUE(play.WaitFor("the sauce", [&] { return sauce.isActive; }));
  ASSERT_TRUE(child.wait_fade_gone());
  const engine::Vector3 plateCentre = play.World("RicePlateCentre");
  const engine::Vector3 overPlate = plateCentre - sauce.m_SauceTransform->local_position();
  ASSERT_TRUE(play.Hold(play.At("Sauce"), {play.At(overPlate)}, [&] { return !sauce.isActive; }, 600));
  EXPECT_GT(play.Script<engine::SpriteRenderer>("SauceLayer").color.a, 0.99F);

  // The paddle stirs round the plate's centre for its seven seconds.
  auto& paddle = play.Script<KitchenVanScript>("Paddle");
  ASSERT_TRUE(play.WaitFor("the paddle to mix", [&] { return paddle.isActiveRiceInPlate && !paddle.isDown; }));
  std::vector<engine::Vector2> circle;
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 2 * 3.1415927F / 24;
    circle.push_back(play.PaddleAt(paddle, plateCentre + engine::Vector3{0.4F * std::cos(a), 0.25F * std::sin(a), 0}));
  }
  ASSERT_TRUE(play.Hold(play.At("Paddle"), circle, [&] { return !paddle.isActiveRiceInPlate; }, 900));
  EXPECT_NEAR(play.Script<engine::SpriteRenderer>("BigRice").color.g, RiceManager::Instance()->brown.g, 1e-3F);

  // The nori onto the mat.
  auto& nori = play.Script<NoriScript>("Nori");
  ASSERT_TRUE(play.WaitFor("the nori", [&] { return nori.isActive; }));
  play.Drag(play.At("Nori"), play.At("NoriContur"));
  ASSERT_TRUE(play.WaitFor("the nori to lie on the mat", [&] { return nori.noriOnBambuk->active_self(); }, 60));

  auto& scoops = play.Script<RiceInPlateScript>("RiceScoops");
  ASSERT_TRUE(play.WaitFor("the rice scoops", [&] { return scoops.isActive; }));
  ASSERT_TRUE(child.tap("RiceScoops"));
  // The paddle swept in rows over the rice until the painter has revealed enough.
  ASSERT_TRUE(play.WaitFor("the paddle to spread", [&] { return paddle.isActiveRiceOnNori; }));
  const engine::Bounds rice = paddle.m_PaintingRiceBounds;
  std::vector<engine::Vector2> rows;
  int row = 0;
  for (float y = rice.center.y + rice.extents.y; y > rice.center.y - rice.extents.y - 0.05F; y -= 0.08F, ++row) {
    const bool leftward = row % 2 == 1;
    for (int i = -6; i <= 26; ++i) {
      const float t = static_cast<float>(leftward ? 20 - std::clamp(i, 0, 20) : std::clamp(i, 0, 20)) / 20;
      rows.push_back(play.PaddleAt(paddle, {rice.center.x - rice.extents.x + t * 2 * rice.extents.x, y, 0}));
    }
  }
  ASSERT_TRUE(play.Hold(play.At("Paddle"), rows, [&] { return !paddle.isActiveRiceOnNori; }, 1800));

  // Fish and cucumber, then the rolling mat.
  ASSERT_TRUE(play.FillRoll("Fish"));
  ASSERT_TRUE(play.FillRoll("Cucumber"));
  auto& rolling = play.Script<MoveBambukUpScript>("RollingMat");
  ASSERT_TRUE(play.WaitFor("the rolling mat", [&] { return rolling.isActive; }));
  ASSERT_TRUE(child.tap("RollingMat"));

  // The knife cuts the roll by itself; every piece tapped flies onto the plate.
  auto& knife = play.Script<Roles::KnifeScript>("Knife");
  ASSERT_TRUE(play.WaitFor("the knife", [&] { return knife.isActive; }));
  ASSERT_TRUE(child.tap("Knife"));
  auto& plate = play.Script<PlateScript>("ServingPlate");
  ASSERT_TRUE(play.WaitFor("the pieces to wait for taps", [&] { return plate.m_RollParts.back()->isActive; }));
  for (const auto& piece : plate.m_RollParts) {
    child.tap(play.At(piece->transform().position()));
    child.step(6);
  }
  ASSERT_TRUE(child.wait_for_scene("Dragon", kLongWait));

  EXPECT_EQ(play.lit, (std::vector<int>{0, 1, 3, 2, 4, 5}));
  for (const auto& record : child.log().records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  EXPECT_EQ(child.scene_log(), "scene: Map\nscene: Roles\nscene: Dragon\n");
  child.keep_run("RolesCore");
}

TEST(RolesFlow, RandomTapsDragsAndEscapeNeitherCrashNorLogAnError) {
  RolesChild play;
  test_support::ScriptedChild& child = play.child;
  ASSERT_TRUE(play.EnterRoles());
  std::mt19937 random(5);
  const engine::Vector2 low = play.At(engine::Vector3{-8.5F, -4.8F, 0});
  const engine::Vector2 high = play.At(engine::Vector3{8.5F, 4.8F, 0});
  std::uniform_real_distribution<float> x(std::min(low.x, high.x), std::max(low.x, high.x));
  std::uniform_real_distribution<float> y(std::min(low.y, high.y), std::max(low.y, high.y));
  for (int gesture = 0; gesture < 300 && child.active_scene() == "Roles"; ++gesture) {
    const engine::Vector2 from{x(random), y(random)};
    if (gesture % 3 == 0) {
      play.Drag(from, {x(random), y(random)});
    } else {
      child.tap(from);
    }
    child.step(static_cast<int>(random() % 20));
  }
  child.key(engine::KeyCode::Escape);
  child.step(300);
  for (const auto& record : child.log().records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
}

}  // namespace
