#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "game/classic/cake_table/cake_snap.hpp"
#include "game/classic/cake_table/dragtorting.hpp"
#include "game/classic/cake_table/stoltort.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/pancake_table/stolblin.hpp"
#include "game/shell/ads/banner_handler.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace classic_testing {
namespace {

class CakeTableTest : public ClassicTest {
 protected:
  CakeTableTest() {
    KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
    Load("Tort_Decor");
    cream_ = Find("stoltort").get_component<stoltort>();
    pieces_ = Find("dragtorting").get_component<dragtorting>();
  }
  engine::Vector3 Top() { return Find("verh").transform().position(); }
  engine::Vector3 Bag(const char* name) { return Find(name).transform().position(); }
  std::size_t Tagged(const char* tag) { return engine_.find_all_with_tag(tag).size(); }
  // Holds the finger at `at` for `frames` frames, then lifts it.
  void Hold(engine::Vector3 at, int frames) {
    input_.press(Screen(at));
    Step(frames);
    input_.release(Screen(at));
    Step();
  }
  // Drags the piece from where it lies to `to` and lets it go.
  void Drag(engine::SceneObject& piece, engine::Vector3 to) {
    input_.press(Screen(piece.transform().position()));
    Step();
    input_.move(Screen(to));
    Step();
    input_.release(Screen(to));
    Step();
  }
  engine::SceneObject& Piece(const char* name) { return Find(std::string("ingridient/") + name); }
  void BringPieces() {
    cream_->nexting();
    Step(2);
  }

  stoltort* cream_ = nullptr;
  dragtorting* pieces_ = nullptr;
};

// The rose bag acts only once the white cream was taken, and the white
// cream cannot be taken again after the rose bag.
TEST_F(CakeTableTest, TheBagsAreTakenInOrder) {
  Hold(Bag("ш"), 1);
  EXPECT_TRUE(cream_->whiteKream);
  EXPECT_FALSE(cream_->activroza);
  EXPECT_FALSE(cream_->activkrem);
  Hold(Bag("1ш"), 1);
  EXPECT_TRUE(cream_->activkrem);
  Hold(Bag("ш"), 1);
  EXPECT_FALSE(cream_->whiteKream);
  EXPECT_TRUE(cream_->activroza);
  EXPECT_FALSE(cream_->activkrem);
  Hold(Bag("1ш"), 1);
  EXPECT_TRUE(cream_->activroza);
  EXPECT_FALSE(cream_->activkrem);
}

// Cream comes only from a held finger whose ray hits the cake within 1.0 of
// its place, not on its edge, and not while paused.
TEST_F(CakeTableTest, CreamIsSqueezedOnlyWhereTheGatesAllowIt) {
  struct Case {
    const char* what;
    engine::Vector3 offset;
    bool paused;
    bool squeezes;
  };
  const Case cases[] = {
      {"on the top, near", {0.95F, 0, 0}, false, true},
      {"on the top, too far", {1.05F, 0, 0}, false, false},
      {"on the edge", {0, -0.9F, 0}, false, false},
      {"near, but no collider", {0, 0.8F, 0}, false, false},
      {"paused", {0, 0, 0}, true, false},
  };
  Hold(Bag("1ш"), 1);
  for (const Case& c : cases) {
    const int before = cream_->_creamCounter;
    KWO::PauseManager::SetPause(c.paused);
    Hold(Top() + c.offset, 1);
    KWO::PauseManager::SetPause(false);
    EXPECT_EQ(cream_->_creamCounter > before, c.squeezes) << c.what;
  }
}

// Held still on the cake the bag makes one blob a frame at that point; the
// sixth brings the rose hint.
TEST_F(CakeTableTest, AStillFingerMakesOneBlobAFrameAndTheSixthShowsTheRoseHint) {
  Hold(Bag("1ш"), 1);
  input_.press(Screen(Top()));
  Step(5);
  EXPECT_EQ(Tagged("krem"), 5u);
  EXPECT_FALSE(cream_->FingerRoseCream->active_self());
  Step();
  EXPECT_EQ(Tagged("krem"), 6u);
  EXPECT_TRUE(cream_->FingerRoseCream->active_self());
  input_.release(Screen(Top()));
  Step();
  const auto blobs = engine_.find_all_with_tag("krem");
  for (const auto* blob : blobs) {
    EXPECT_EQ(blob->transform().parent(), &Find("kusok3").transform()) << "the first piece in reach";
    EXPECT_NEAR((blob->transform().position() - blobs.front()->transform().position()).magnitude(), 0, 1e-4);
  }
  EXPECT_TRUE(cream_->onesp);
}

// A rose is set only on the press, and with both creams used the banner comes in.
TEST_F(CakeTableTest, ARoseIsSetOnThePressAndBothCreamsBringTheBanner) {
  Hold(Bag("1ш"), 1);
  Hold(Top(), 1);
  Hold(Bag("ш"), 1);
  Hold(Top() + engine::Vector3{0.6F, 0, 0}, 10);
  EXPECT_EQ(Tagged("roza"), 1u);
  EXPECT_EQ(engine_.find_all_with_tag("roza").front()->transform().parent(), &Find("kusok1").transform());
  Step(60);
  EXPECT_LT(KWO::BannerHandler::instance()->_rect->anchored_position().y, 0) << "on its way to the shown height";
}

// Each target takes what lies strictly nearer than its radius, in the table's order.
TEST(CakeSnapTest, EachPieceTakesWhatLiesStrictlyWithinItsRadius) {
  engine::Engine engine;
  classic::cake::Pieces pieces{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    auto& piece = engine.create_object(classic::cake::kSnapTargets[i].name);
    piece.transform().set_position({10.0F * static_cast<float>(i), 0, 0});
    pieces[i] = &piece.transform();
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const float radius = classic::cake::kSnapTargets[i].radius;
    const auto centre = pieces[i]->position();
    EXPECT_EQ(classic::cake::FirstPieceNear(pieces, centre + engine::Vector3{0, radius - 0.001F, 0}), pieces[i]) << i;
    EXPECT_EQ(classic::cake::FirstPieceNear(pieces, centre + engine::Vector3{0, 0, radius + 0.001F}), nullptr) << i;
  }
  pieces[1]->set_position(pieces[0]->position() + engine::Vector3{0.2F, 0, 0});
  EXPECT_EQ(classic::cake::FirstPieceNear(pieces, pieces[1]->position()), pieces[0]) << "the earlier target wins";
}

// A piece dropped near the top goes under the cake piece it lies on, or stays
// where it lies; both are fixed. Dropped farther, it goes back.
TEST_F(CakeTableTest, ADroppedPieceSnapsStaysOrGoesBack) {
  struct Case {
    const char* piece;
    engine::Vector3 offset;
    const char* parent;  // null: it goes back
    bool fixed;
  };
  const Case cases[] = {
      {"клубника", {0, 0.3F, 0}, "kusok3", true},
      {"шоколад", {-0.1F, -0.62F, 0}, "ingridient", true},
      {"свеча", {2, 1, 0}, "ingridient", false},
  };
  BringPieces();
  int landed = 0;
  for (const Case& c : cases) {
    auto& piece = Piece(c.piece);
    const auto start = piece.transform().position();
    Drag(piece, Top() + c.offset);
    landed += c.fixed ? 1 : 0;
    EXPECT_EQ(pieces_->ukr, landed) << c.piece;
    EXPECT_EQ(piece.transform().parent()->object().name(), c.parent) << c.piece;
    EXPECT_EQ(piece.get_component<engine::BoxCollider2D>() == nullptr, c.fixed) << c.piece;
    EXPECT_EQ(piece.get_component<DragAndDropIngridient>() == nullptr, c.fixed) << c.piece;
    if (!c.fixed) {
      EXPECT_NEAR((piece.transform().position() - start).magnitude(), 0, 1e-4) << c.piece;
    }
  }
  auto& fixed = Piece("шоколад");
  const auto lies = fixed.transform().position();
  Drag(fixed, Top() + engine::Vector3{2, 1, 0});
  EXPECT_NEAR((fixed.transform().position() - lies).magnitude(), 0, 1e-4) << "a fixed piece no longer moves";
}

// The third piece on the cake brings the banner; the table's hand-over flag
// removes the dragging component's object.
TEST_F(CakeTableTest, TheThirdPieceBringsTheBannerAndTheHandOverFlagRemovesTheDragger) {
  BringPieces();
  const char* names[] = {"клубника", "шоколад", "вишня"};
  const engine::Vector3 spots[] = {{0, 0.3F, 0}, {0.6F, 0, 0}, {-0.6F, 0.05F, 0}};
  for (int i = 0; i < 3; ++i) Drag(Piece(names[i]), Top() + spots[i]);
  ASSERT_EQ(pieces_->ukr, 3);
  Step(60);
  EXPECT_LT(KWO::BannerHandler::instance()->_rect->anchored_position().y, 0) << "on its way to the shown height";
  stolblin::dest() = true;
  Step(2);
  EXPECT_EQ(engine_.find("dragtorting"), nullptr);
}

// Muted, the hand-over button switches at once and a second press does nothing.
TEST_F(CakeTableTest, MutedTheHandOverButtonSwitchesOnce) {
  pieces_->nexting1();
  EXPECT_TRUE(Switching());
  EXPECT_TRUE(EatingController::Statics().torts);
  pieces_->nexting1();
  Step();
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// Heard, the switch waits for the closing line.
TEST_F(CakeTableTest, HeardTheHandOverWaitsForTheClosingLine) {
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, false);
  Load("Tort_Decor");
  auto* heard = Find("dragtorting").get_component<dragtorting>();
  heard->nexting1();
  const float line = classic::ClipLength("qz-64");
  ASSERT_GT(line, 1);
  EXPECT_TRUE(heard->AudioLangSource->is_playing());
  Step(static_cast<int>((line - 0.2F) * 60));
  EXPECT_FALSE(Switching());
  Step(30);
  EXPECT_TRUE(Switching());
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace classic_testing
