/*
 * Checks which strings count as an access code and how the gate window reacts to codes typed into
 * it. The window tests build a gate whose callback notes the scene to open in opened_, submit
 * codes through Enter, then run frames so that removals and lock times take effect. An empty
 * opened_ therefore means that no code has been accepted so far.
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content_fixture.hpp"
#include "engine/core/scene_object.hpp"
#include "service/content/hidden_menu/access_gate_window.hpp"

namespace KWO::testing {
namespace {

using Utility::AccessGateWindow;

struct CodeCase {
  const char* code;
  bool valid;
};

class AccessCodeTest : public ContentServiceTest, public ::testing::WithParamInterface<CodeCase> {};

// A refused string must also log exactly one warning, and a good one none.
TEST_P(AccessCodeTest, OnlyFourAsciiDigitsAreACode) {
  const CodeCase& c = GetParam();
  const std::optional<std::string> code = Utility::ValidAccessCode(c.code);
  EXPECT_EQ(code.has_value(), c.valid);
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), c.valid ? 0U : 1U);
}

// The last case looks like four digits, but each is a full-width character of three UTF-8 bytes,
// so no byte of it is an ASCII digit.
INSTANTIATE_TEST_SUITE_P(Codes, AccessCodeTest,
                         ::testing::Values(CodeCase{"8352", true}, CodeCase{"0000", true}, CodeCase{"835", false},
                                           CodeCase{"83520", false}, CodeCase{"83a2", false}, CodeCase{"", false},
                                           CodeCase{" 835", false}, CodeCase{"８３５２", false}));

class AccessGateTest : public ContentServiceTest {
 protected:
  AccessGateTest() { Boot(); }
  std::unique_ptr<AccessGateWindow> Gate(std::optional<std::string> code, std::string back = "Map") {
    return std::make_unique<AccessGateWindow>(std::move(code), [this](std::string scene) { opened_.push_back(scene); },
                                              std::move(back), true);
  }
  static void Enter(AccessGateWindow& gate, std::string code) {
    gate.passwordInput->set_text(std::move(code));
    gate.CheckValidPassword();
  }
  bool GateShown() { return engine_.find("AccessGate") != nullptr; }

  std::vector<std::string> opened_;
};

TEST_F(AccessGateTest, TheRightCodeOpensTheMenuAndRemovesTheGateAWrongOneNothing) {
  auto gate = Gate("8352");
  EXPECT_EQ(gate->passwordInput->content_type, engine::ui::ContentType::Pin);
  EXPECT_EQ(gate->passwordInput->character_validation, engine::ui::CharacterValidation::Integer);
  Enter(*gate, "8351");
  EXPECT_TRUE(opened_.empty());
  // A removal shows up only after a frame, so this frame proves that the gate really stays.
  Frames(1);
  EXPECT_TRUE(GateShown());
  Enter(*gate, "8352");
  Frames(1);
  EXPECT_THAT(opened_, ::testing::ElementsAre("Map"));
  EXPECT_FALSE(GateShown());
}

TEST_F(AccessGateTest, ThreeWrongCodesLockTheGateForThirtyUnscaledSeconds) {
  auto gate = Gate("8352");
  // With scaled time stopped, the lock can only run out if it counts unscaled time.
  engine_.time().set_time_scale(0);
  for (int i = 0; i < 3; ++i) Enter(*gate, "1111");
  Frames(50);  // 5 s
  Enter(*gate, "8352");
  EXPECT_TRUE(opened_.empty()) << "locked";
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "Hidden menu access gate: locked"));
  // At 0.1 s a frame, 50 + 260 frames make 31 s, just past the 30 s lock.
  Frames(260);  // 31 s after the third wrong code
  Enter(*gate, "1111");
  Enter(*gate, "8352");
  EXPECT_TRUE(opened_.empty()) << "a wrong code after a lockout locks again";
  // The single wrong code started a new full lock, so another 31 s must pass before the right code
  // counts.
  Frames(310);
  Enter(*gate, "8352");
  EXPECT_THAT(opened_, ::testing::ElementsAre("Map"));
  EXPECT_EQ(engine_.module_state<AccessGateWindow::State>().wrongCodesInRow, 0);
}

TEST_F(AccessGateTest, AnInvalidSettingAcceptsNoCode) {
  auto gate = Gate(std::nullopt);
  Enter(*gate, "8352");
  // Without a configured code even empty input must not match.
  Enter(*gate, "");
  EXPECT_TRUE(opened_.empty());
}

TEST_F(AccessGateTest, CancelLoadsTheSceneLeftOrWithoutOneRemovesTheGate) {
  auto gate = Gate("8352", "Map");
  gate->CancelGate();
  Frames(5);
  EXPECT_EQ(engine_.scenes().active().name(), "Map");
  auto without = Gate("8352", "");
  without->LoadFirstScene();
  Frames(1);
  EXPECT_FALSE(GateShown());
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
}  // namespace KWO::testing
