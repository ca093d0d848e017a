#include <gtest/gtest.h>

#include "classic_fixture.hpp"
#include "game/classic/cupcake_table/stolkeks.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/pancake_table/stolblin.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace classic_testing {
namespace {

class CupcakeTableTest : public ClassicTest {
 protected:
  void LoadTable() {
    Load("Keks_Decor");
    table_ = Find("stolkeks").get_component<stolkeks>();
  }
  static bool Fx(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::FX); }
  static bool Voice(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE); }
  stolkeks* table_ = nullptr;
};

// With the effects muted the exit button's first operation hands over at once.
TEST_F(CupcakeTableTest, MutedOnePressHandsTheCupcakesOver) {
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
  LoadTable();
  table_->butt();
  EXPECT_TRUE(Switching());
  EXPECT_TRUE(EatingController::Statics().keks);
  Step();
  EXPECT_EQ(engine_.find("Иггридиенты"), nullptr);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// Heard, the first operation only says the exit line; the second hands over
// when its line ends. Each press says the line again.
TEST_F(CupcakeTableTest, HeardTheHandOverWaitsForTheExitLine) {
  LoadTable();
  EXPECT_TRUE(Fx("qz-50"));
  table_->butt();
  Step();
  EXPECT_FALSE(Switching());
  EXPECT_TRUE(Fx("qz-51"));
  table_->butt();
  EXPECT_EQ(table_->deystvie, 1);
  EXPECT_FALSE(Switching());
  table_->NextScene();
  Step();
  EXPECT_TRUE(Voice("qz-51"));
  EXPECT_FALSE(Switching());
  for (int frame = 0; frame < 300 && !Switching(); ++frame) Step();
  EXPECT_TRUE(Switching());
  EXPECT_TRUE(EatingController::Statics().keks);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The table clears the pancake table's end flag when it is created.
TEST_F(CupcakeTableTest, CreationClearsTheTableEndFlag) {
  Load("Map");
  stolblin::dest() = true;
  LoadTable();
  EXPECT_FALSE(stolblin::dest());
}

}  // namespace
}  // namespace classic_testing
