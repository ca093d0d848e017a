#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/rolls/items/fish_and_cucumber.hpp"
#include "game/rolls/items/move_bambuk_up_script.hpp"
#include "game/rolls/items/nori_script.hpp"
#include "game/rolls/items/pan_script.hpp"
#include "game/rolls/items/stand_ins.hpp"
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

// Plays the rice-roll scene from the map as a child would, its later steps
// through their stand-ins, and keeps the order in which the progress
// markers light.
class RolesChild {
 public:
  test_support::ScriptedChild child{{.seed = 1, .start_scene = "Map"}};
  std::vector<int> lit;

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
  ASSERT_TRUE(child.wait_for_scene("Map"));
  auto* map = child.find("MapController")->get_component<KWO::MapController>();
  bool started = false;
  map->OnStart.add_listener([&] { started = true; });
  ASSERT_TRUE(child.wait_until("the map to start", [&] { return started; }));
  ASSERT_TRUE(child.tap("Dishes/Roles"));
  ASSERT_TRUE(child.wait_until("the rice-roll scene to be entered", [&] { return child.active_scene() == "Roles"; }));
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

  // The stand-ins of the sauce and the paddle.
  auto& sauce = play.Script<SauceScript>("Sauce");
  ASSERT_TRUE(play.WaitFor("the sauce", [&] { return sauce.step.Armed(); }));
  ASSERT_TRUE(child.tap("Sauce"));
  auto& paddle = play.Script<KitchenVanScript>("Paddle");
  ASSERT_TRUE(play.WaitFor("the paddle to mix", [&] { return paddle.step.Armed(); }));
  ASSERT_TRUE(child.tap("Paddle"));

  // The nori onto the mat.
  auto& nori = play.Script<NoriScript>("Nori");
  ASSERT_TRUE(play.WaitFor("the nori", [&] { return nori.isActive; }));
  play.Drag(play.At("Nori"), play.At("NoriContur"));
  ASSERT_TRUE(play.WaitFor("the nori to lie on the mat", [&] { return nori.noriOnBambuk->active_self(); }, 60));

  auto& scoops = play.Script<RiceInPlateScript>("RiceScoops");
  ASSERT_TRUE(play.WaitFor("the rice scoops", [&] { return scoops.step.Armed(); }));
  ASSERT_TRUE(child.tap("RiceScoops"));
  ASSERT_TRUE(play.WaitFor("the paddle to spread", [&] { return paddle.step.Armed(); }));
  ASSERT_TRUE(child.tap("Paddle"));

  // Fish and cucumber, then the rolling mat.
  ASSERT_TRUE(play.FillRoll("Fish"));
  ASSERT_TRUE(play.FillRoll("Cucumber"));
  auto& rolling = play.Script<MoveBambukUpScript>("RollingMat");
  ASSERT_TRUE(play.WaitFor("the rolling mat", [&] { return rolling.isActive; }));
  ASSERT_TRUE(child.tap("RollingMat"));

  // The knife and the plate stand-ins, then the dragon roll.
  auto& knife = play.Script<Roles::KnifeScript>("Knife");
  ASSERT_TRUE(play.WaitFor("the knife", [&] { return knife.step.Armed(); }));
  ASSERT_TRUE(child.tap("Knife"));
  auto& plate = play.Script<PlateScript>("ServingPlate");
  ASSERT_TRUE(play.WaitFor("the plate", [&] { return plate.step.Armed(); }));
  ASSERT_TRUE(child.tap("ServingPlate"));
  ASSERT_TRUE(child.wait_for_scene("Dragon", kLongWait));

  EXPECT_EQ(play.lit, (std::vector<int>{0, 1, 3, 2, 4, 5}));
  for (const auto& record : child.log().records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  EXPECT_EQ(child.scene_log(), "scene: Map\nscene: Roles\nscene: Dragon\n");
  child.keep_run("RolesCore");
}

}  // namespace
