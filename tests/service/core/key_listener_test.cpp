/*
 * Feeds key presses into the engine and checks which of them the key listener passes on. Keys are
 * heard only while they are listed, a handler is attached and no scene transition runs; an agent
 * that polls them is enabled and disabled to match.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/input/input_injector.hpp"
#include "scene_test_support.hpp"
#include "service/core/input/key_listener.hpp"

namespace KWO::testing {
namespace {

using engine::KeyCode;

class KeyListenerTest : public LoaderFixture {
 protected:
  // The token makes two handlers from separate calls count as the same one, so a second Recorder()
  // can remove the first.
  KeyListener::KeyHandler Recorder() {
    return WithToken<void(KeyCode)>(this, [this](KeyCode key) { heard_.push_back(key); });
  }
  // The frame between down and up lets the listener see the press; the release makes the next
  // press a new one.
  void Press(KeyCode key) {
    input_.key_down(key);
    Frames(1);
    input_.key_up(key);
  }
  // There is no agent until it is first needed, so it is checked before use.
  bool AgentEnabled() { return KeyListener::agent() && KeyListener::agent()->enabled(); }

  engine::InputInjector input_{engine_};
  std::vector<KeyCode> heard_;
};

TEST_F(KeyListenerTest, EscapeIsListedOnceFromTheStart) {
  EXPECT_THAT(KeyListener::keys_to_check(), ::testing::ElementsAre(KeyCode::Escape));
  KeyListener::AddKey(KeyCode::Escape);
  KeyListener::AddKey(KeyCode::Space);
  KeyListener::AddKey(KeyCode::Space);
  EXPECT_THAT(KeyListener::keys_to_check(), ::testing::ElementsAre(KeyCode::Escape, KeyCode::Space));
}

TEST_F(KeyListenerTest, ListedKeysThatWentDownAreRaisedInListOrder) {
  // Escape is listed from the start and Space is added after it, so Escape is heard first although
  // Space went down first. A is not listed and stays unheard.
  KeyListener::AddKey(KeyCode::Space, Recorder());
  input_.key_down(KeyCode::Space);
  input_.key_down(KeyCode::A);
  input_.key_down(KeyCode::Escape);
  Frames(1);
  EXPECT_THAT(heard_, ::testing::ElementsAre(KeyCode::Escape, KeyCode::Space));
  Frames(1);  // held keys are not new presses
  EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(KeyListenerTest, HandlersEnableTheAgentAndTheLastRemovalDisablesIt) {
  EXPECT_FALSE(KeyListener::agent());
  KeyListener::OnKeyPressed() += Recorder();
  EXPECT_TRUE(AgentEnabled());
  KeyListener::OnKeyPressed() -= Recorder();
  EXPECT_FALSE(AgentEnabled());
  Press(KeyCode::Escape);
  EXPECT_TRUE(heard_.empty());
}

TEST_F(KeyListenerTest, AnEmptyKeyListDisablesTheAgent) {
  KeyListener::AddKey(KeyCode::Escape, Recorder());
  KeyListener::RemoveKey(KeyCode::Escape);
  EXPECT_FALSE(AgentEnabled());
  // Removing the key kept its handler, so listing the key again without one is enough to hear it.
  KeyListener::AddKey(KeyCode::Escape);
  EXPECT_TRUE(AgentEnabled());
  Press(KeyCode::Escape);
  EXPECT_THAT(heard_, ::testing::ElementsAre(KeyCode::Escape));
}

TEST_F(KeyListenerTest, NothingIsReportedWhileASceneTransitionRuns) {
  KeyListener::AddKey(KeyCode::Escape, Recorder());
  SceneLoaderBase::SwitchToScene("Map", 0.5F);
  Press(KeyCode::Escape);
  EXPECT_TRUE(heard_.empty());
  RunTransition();
  // The press made during the transition is dropped, not held back: only this one is heard.
  Press(KeyCode::Escape);
  EXPECT_THAT(heard_, ::testing::ElementsAre(KeyCode::Escape));
}

}  // namespace
}  // namespace KWO::testing
