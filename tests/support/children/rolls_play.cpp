/*
 * Plays the rice-roll scene and then the dragon puzzle, with RollsChild wrapping the scripted
 * child. PlayRoles runs six steps in a fixed order, each waiting for its item's script to become
 * active before dragging, holding or tapping it. WaitFor, Drag and Hold also call Track, which
 * notes the stage markers in the order they light up. The puzzle part scrolls each piece into the
 * panel's window and drops it on its place. PlayToTheMap does not call EnterRoles, so it expects
 * the rice-roll scene to be on its way or already up.
 */
#include "rolls_play.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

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
#include "map_start.hpp"

namespace rolls_testing {

namespace {

// The strip's pieces inside the dragon panel's window stand within this world x.
constexpr float kWindowHalfWidth = 5;

}  // namespace

::testing::AssertionResult RollsChild::WaitFor(std::string_view step, const std::function<bool()>& condition,
                                               int frames) {
  // Track runs on each poll, before the condition, so a marker that is lit for a short while
  // during a long wait is still noted.
  return child_.wait_until(step, [&] {
    Track();
    return condition();
  }, frames);
}

void RollsChild::Drag(engine::Vector2 from, engine::Vector2 to) {
  const std::array path{from, to};
  child_.drag(path, 12);
  Track();
}

void RollsChild::Track() {
  // With no controller alive there are no markers, so waits may also run outside the rice-roll
  // scene.
  const auto& markers = RolesController::Instance() ? RolesController::Instance()->m_CompleteStage
                                                    : std::vector<engine::Ref<engine::SceneObject>>{};
  for (int i = 0; i < static_cast<int>(markers.size()); ++i) {
    // An index is added at its first sighting and not again, so lit_ keeps the order of lighting.
    // Markers that light between two calls go in by index.
    if (markers[i] && markers[i]->active_self() && std::find(lit_.begin(), lit_.end(), i) == lit_.end()) {
      lit_.push_back(i);
    }
  }
}

::testing::AssertionResult RollsChild::Hold(engine::Vector2 from, const std::vector<engine::Vector2>& path,
                                            const std::function<bool()>& done, int frames) {
  // The path must hold at least one point: its first is where the finger goes after the press, and
  // its length is the divisor below.
  child_.press(from);
  child_.step();
  for (int i = 1; i <= 12; ++i) {
    // Twelve equal moves, the last landing exactly on the first point: a way of 120 pixels is
    // covered 10 at a time.
    child_.move(from + (path.front() - from) * (static_cast<float>(i) / 12));
    child_.step();
  }
  engine::Vector2 last = path.front();
  // The path repeats until done() holds: with 24 points, frame 25 is at index 1 again. done() is
  // asked before each move, so the finger stops as soon as the step has ended.
  for (int frame = 0; !done(); ++frame) {
    if (frame >= frames) {
      // Lifts the finger on failure too, so that no press is left for whatever the caller does
      // next.
      child_.release(last);
      return ::testing::AssertionFailure() << "the hold did not end its step";
    }
    last = path[static_cast<std::size_t>(frame) % path.size()];
    child_.move(last);
    child_.step();
    Track();
  }
  child_.release(last);
  return ::testing::AssertionSuccess();
}

engine::Vector2 RollsChild::PaddleAt(const KitchenVanScript& paddle, engine::Vector3 tip) {
  // Finds where the paddle itself must be for its m_Target child to lie on `tip`: for a tip at (1,
  // 2) and a child offset of (0.2, -0.5), that is (0.8, 2.5).
  return At(tip - paddle.m_Target->local_position());
}

::testing::AssertionResult RollsChild::EnterRoles() {
  if (auto map = child_.wait_for_scene("Map"); !map) return map;
  // The dish button is tapped only after the map has started, as an earlier tap would not count.
  if (auto ready = app_testing::WaitForTheMapToStart(child_); !ready) return ready;
  if (auto tapped = child_.tap("Dishes/Roles"); !tapped) return tapped;
  return child_.wait_until("the rice-roll scene to be entered", [&] { return child_.active_scene() == "Roles"; });
}

void RollsChild::PlayRoles() {
  for (auto step : {&RollsChild::PourTheRice, &RollsChild::RollOutTheMat, &RollsChild::PourTheSauce,
                    &RollsChild::MixTheRice, &RollsChild::SpreadTheRiceOnTheNori, &RollsChild::RollCutAndServe}) {
    (this->*step)();
    // An assertion that fails inside a step returns from that step alone, so the chain has to stop
    // here.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

void RollsChild::PourTheRice() {
  auto& pan = Script<PanScript>("Pan");
  ASSERT_TRUE(WaitFor("the pan to wait for the child", [&] { return pan.isActive; }));
  ASSERT_TRUE(child_.wait_fade_gone());
  const engine::Vector3 outline = World("PanContur");
  // A miss on purpose: the pan is let go about 3.2 units from its outline and has to come back.
  Drag(At("Pan"), At(outline + engine::Vector3{2.5F, -2, 0}));
  ASSERT_TRUE(WaitFor("the pan to come back", [&] { return !pan.isDown; }, 60));
  child_.step(40);
  // The second drop is about 0.7 units off the outline, near enough to pour without being exact.
  Drag(At("Pan"), At(outline + engine::Vector3{0.5F, -0.5F, 0}));
  ASSERT_TRUE(WaitFor("the pan to pour", [&] { return !pan.isActive; }, 10));
}

void RollsChild::RollOutTheMat() {
  ASSERT_TRUE(WaitFor("the table to show", [] { return RolesController::Instance()->m_GameBasic->active_self(); }));
  auto& mat0 = Script<TakeBambukScript>("Mat0");
  auto& mat1 = Script<TakeBambukScript>("Mat1");
  ASSERT_TRUE(WaitFor("the mats to wait for the child", [&] { return mat1.isActive; }));
  ASSERT_TRUE(child_.wait_fade_gone());
  const engine::Vector3 mat0Rest = World("MatTarget0");
  // Mat 0 is the wrong one: it is dropped 3 units to the side and 3 up, and must return to within
  // 0.01 of its rest place before mat 1 is taken.
  Drag(At("Mat0"), At(mat0Rest + engine::Vector3{3, 3, 0}));
  ASSERT_TRUE(WaitFor("mat 0 to come back", [&] {
    return (mat0.transform().position() - mat0Rest).magnitude() < 0.01F;
  }, 120));
  Drag(At("Mat1"), At("MatContur"));
  ASSERT_TRUE(WaitFor("the mat to roll out", [] { return RolesController::Instance()->m_Bambuk->active_self(); }, 300));
  // Rolling out mat 1 must also have switched mat 0 off.
  EXPECT_FALSE(mat0.isActive);
}

void RollsChild::PourTheSauce() {
  auto& sauce = Script<SauceScript>("Sauce");
  ASSERT_TRUE(WaitFor("the sauce", [&] { return sauce.isActive; }));
  ASSERT_TRUE(child_.wait_fade_gone());
  // Taking off the local offset puts the m_SauceTransform child, not the bottle's own origin, over
  // the middle of the plate.
  const engine::Vector3 overPlate = World("RicePlateCentre") - sauce.m_SauceTransform->local_position();
  // With a single point in the path, the finger stays still over the plate until the sauce is
  // done.
  ASSERT_TRUE(Hold(At("Sauce"), {At(overPlate)}, [&] { return !sauce.isActive; }, 600));
  EXPECT_GT(Script<engine::SpriteRenderer>("SauceLayer").color.a, 0.99F);
}

void RollsChild::MixTheRice() {
  auto& paddle = Script<KitchenVanScript>("Paddle");
  ASSERT_TRUE(WaitFor("the paddle to mix", [&] { return paddle.isActiveRiceInPlate && !paddle.isDown; }));
  const engine::Vector3 plateCentre = World("RicePlateCentre");
  std::vector<engine::Vector2> circle;
  // Twenty-four points, 15 degrees apart, on an ellipse 0.8 wide and 0.5 high: point 6 lies at (0,
  // 0.25) from the centre. Hold takes one point a frame, so a round lasts 24 frames and the limit
  // of 900 allows 37 full ones.
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 2 * 3.1415927F / 24;
    circle.push_back(PaddleAt(paddle, plateCentre + engine::Vector3{0.4F * std::cos(a), 0.25F * std::sin(a), 0}));
  }
  ASSERT_TRUE(Hold(At("Paddle"), circle, [&] { return !paddle.isActiveRiceInPlate; }, 900));
  // The green channel stands for the whole colour: mixed rice must have reached the manager's
  // brown.
  EXPECT_NEAR(Script<engine::SpriteRenderer>("BigRice").color.g, RiceManager::Instance()->brown.g, 1e-3F);
}

void RollsChild::SpreadTheRiceOnTheNori() {
  auto& nori = Script<NoriScript>("Nori");
  ASSERT_TRUE(WaitFor("the nori", [&] { return nori.isActive; }));
  Drag(At("Nori"), At("NoriContur"));
  ASSERT_TRUE(WaitFor("the nori to lie on the mat", [&] { return nori.noriOnBambuk->active_self(); }, 60));

  auto& scoops = Script<RiceInPlateScript>("RiceScoops");
  ASSERT_TRUE(WaitFor("the rice scoops", [&] { return scoops.isActive; }));
  ASSERT_TRUE(child_.tap("RiceScoops"));
  auto& paddle = Script<KitchenVanScript>("Paddle");
  ASSERT_TRUE(WaitFor("the paddle to spread", [&] { return paddle.isActiveRiceOnNori; }));
  const engine::Bounds rice = paddle.m_PaintingRiceBounds;
  std::vector<engine::Vector2> rows;
  int row = 0;
  // Rows go from the top edge downwards, 0.08 apart, and the extra 0.05 keeps rounding from
  // dropping the bottom one: with extents.y at 0.4 there are 11 rows, from +0.4 to -0.4.
  for (float y = rice.center.y + rice.extents.y; y > rice.center.y - rice.extents.y - 0.05F; y -= 0.08F, ++row) {
    const bool leftward = row % 2 == 1;
    // The clamp makes the finger rest at both ends of a row: i from -6 to 0 gives seven points at
    // the start, and 20 to 26 gives seven at the end. Odd rows run backwards, so each begins on
    // the side where the last one finished.
    for (int i = -6; i <= 26; ++i) {
      const float t = static_cast<float>(leftward ? 20 - std::clamp(i, 0, 20) : std::clamp(i, 0, 20)) / 20;
      rows.push_back(PaddleAt(paddle, {rice.center.x - rice.extents.x + t * 2 * rice.extents.x, y, 0}));
    }
  }
  ASSERT_TRUE(Hold(At("Paddle"), rows, [&] { return !paddle.isActiveRiceOnNori; }, 1800));
}

::testing::AssertionResult RollsChild::FillRoll(std::string_view holder) {
  auto& pieces = Script<PieceHolder>(holder);
  if (auto ready = WaitFor("the pieces to wait for taps", [&] { return pieces.isActive; }); !ready) return ready;
  // The number of pieces is not needed here: taps go on until the holder switches itself off.
  while (pieces.isActive) {
    // A piece still under way holds up the next tap; the holder going inactive ends the wait as
    // well, since the last piece may finish the roll.
    if (auto free = WaitFor("the piece under way to land", [&] { return !pieces.isDown || !pieces.isActive; });
        !free) {
      return free;
    }
    // Asked again because the wait may have ended on exactly that, and the holder then needs no
    // more taps.
    if (!pieces.isActive) break;
    child_.tap(At(holder));
    child_.step();
  }
  return ::testing::AssertionSuccess();
}

void RollsChild::RollCutAndServe() {
  ASSERT_TRUE(FillRoll("Fish"));
  ASSERT_TRUE(FillRoll("Cucumber"));
  auto& rolling = Script<MoveBambukUpScript>("RollingMat");
  ASSERT_TRUE(WaitFor("the rolling mat", [&] { return rolling.isActive; }));
  ASSERT_TRUE(child_.tap("RollingMat"));

  // The knife cuts the roll by itself; every piece tapped flies onto the plate.
  auto& knife = Script<Roles::KnifeScript>("Knife");
  ASSERT_TRUE(WaitFor("the knife", [&] { return knife.isActive; }));
  ASSERT_TRUE(child_.tap("Knife"));
  auto& plate = Script<PlateScript>("ServingPlate");
  // The last part of the list is taken as the sign that the whole roll has been cut.
  ASSERT_TRUE(WaitFor("the pieces to wait for taps", [&] { return plate.m_RollParts.back()->isActive; }));
  for (const auto& piece : plate.m_RollParts) {
    child_.tap(At(piece->transform().position()));
    child_.step(6);
  }
  ASSERT_TRUE(child_.wait_for_scene("Dragon", kLongWait));
}

engine::Vector3 RollsChild::PlaceOf(const Dragon::ElementScript& piece) {
  // A piece's ID is the index of its place on the dragon; at() throws if there is no such place.
  return DragonScene().m_DragonSpriteRenderer.at(static_cast<std::size_t>(piece.ID))->transform().position();
}

::testing::AssertionResult RollsChild::WaitPanelShown() {
  if (auto scene = child_.wait_for_scene("Dragon"); !scene) return scene;
  return child_.wait_until("the panel to slide in", [&] {
    // The instance is tested first, as the poll may run before the dragon script exists; the first
    // piece becoming active stands for the panel having arrived.
    return Dragon::DragonScript::Instance() && Panel().m_Content.at(0)->isActive;
  }, 600);
}

::testing::AssertionResult RollsChild::Show(const Dragon::ElementScript& piece) {
  for (int tries = 0; tries < 8; ++tries) {
    // Read anew on each pass, as the strip has moved: a piece at x = -7 asks for the left arrow,
    // one at 7 for the right, and one at exactly 5 already counts as inside.
    const float x = piece.transform().position().x;
    if (std::abs(x) <= kWindowHalfWidth) return ::testing::AssertionSuccess();
    child_.tap(child_.screen_point(*child_.find(x < 0 ? "ArrowLeft" : "ArrowRight")));
    child_.step(kScrollFrames);
  }
  return ::testing::AssertionFailure() << "piece " << piece.ID << " never came into the window";
}

void RollsChild::DropAt(const Dragon::ElementScript& piece, engine::Vector3 world) {
  // A held piece keeps a fixed offset from the finger, so the finger stops short by that much: for
  // a place at (2, 1) and an offset of (0, 1) it ends at (2, 0).
  const std::array path{At(piece.transform().position()), At(world - Dragon::ElementScript::kHeldOffset)};
  child_.drag(path, 12);
}

::testing::AssertionResult RollsChild::Place(const Dragon::ElementScript& piece) {
  if (auto shown = Show(piece); !shown) return shown;
  DropAt(piece, PlaceOf(piece));
  child_.step();
  // A piece that was accepted hides its own object, so one that is still active after a step was
  // not placed.
  if (piece.object().active_self()) return ::testing::AssertionFailure() << "piece " << piece.ID << " not placed";
  return ::testing::AssertionSuccess();
}

void RollsChild::PlaceEveryPiece() {
  for (const auto& piece : Panel().m_Content) ASSERT_TRUE(Place(*piece));
}

void PlayToTheMap(ScriptedChild& child) {
  RollsChild rolls(child);
  rolls.PlayRoles();
  // Stops before the puzzle if the rolls failed, instead of waiting for a scene that will not
  // come.
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(rolls.WaitPanelShown());
  ASSERT_TRUE(child.wait_fade_gone());
  rolls.PlaceEveryPiece();
  if (::testing::Test::HasFatalFailure()) return;
  // Fifteen seconds for the finished dragon to lead back to the map.
  ASSERT_TRUE(child.wait_for_scene("Map", 900));
}

}  // namespace rolls_testing
