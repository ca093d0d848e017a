/*
 * Checks which preferences reach the disk when an engine ends, by reopening prefs.sqlite3 with a
 * separate store afterwards. One test quits normally and expects a single save that includes what
 * a quit callback wrote; the other kills a child process and expects the file to hold just its
 * last explicit save.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"
#include "engine/prefs/preference_store.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

EngineConfig config_in(const std::string& folder) {
  EngineConfig config;
  config.persistent_data_path = folder;
  return config;
}

// Writes a preference from its quit callback.
class QuitWriter : public Script {
 public:
  void on_application_quit() override { object().engine().prefs().set_string("written at quit", "yes"); }
};

TEST(EnginePreferencesTest, QuitSavesAfterTheQuitCallbacks) {
  test_support::TempFolder folder;
  {
    Engine engine(config_in(folder.path()));
    engine.prefs().set_int("level", 4);
    engine.create_object("Writer").add_component<QuitWriter>();
    engine.request_quit();
    engine.step();
    EXPECT_FALSE(engine.is_running());
    EXPECT_EQ(engine.prefs().save_count(), 1);
    EXPECT_EQ(engine.prefs().path(), folder / "prefs.sqlite3");
  }
  // Opened after the block has destroyed the engine, so the values can come from the file alone.
  PreferenceStore reopened(folder / "prefs.sqlite3");
  EXPECT_EQ(reopened.get_int("level"), 4);
  EXPECT_EQ(reopened.get_string("written at quit"), "yes");
}

TEST(EnginePreferencesTest, KilledProcessKeepsExactlyWhatItSaved) {
  test_support::TempFolder folder;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Engine engine(config_in(folder.path()));
    PreferenceStore& prefs = engine.prefs();
    prefs.set_int("saved int", 5);
    prefs.set_float("saved float", 2.5f);
    prefs.set_string("saved text", "kept");
    // _exit ends the child without running the exit handlers inherited from the test runner. Code
    // 2 means the save failed, code 3 that the signal did not kill.
    if (!prefs.save()) _exit(2);
    prefs.set_int("saved int", 6);
    prefs.set_string("unsaved", "lost");
    prefs.delete_key("saved text");
    // SIGKILL cannot be caught, so no destructor or quit path gets a chance to save the three
    // later changes.
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exit code " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  PreferenceStore reopened(folder / "prefs.sqlite3");
  EXPECT_EQ(reopened.get_int("saved int"), 5);
  EXPECT_EQ(reopened.get_float("saved float"), 2.5f);
  EXPECT_EQ(reopened.get_string("saved text"), "kept");
  EXPECT_FALSE(reopened.has_key("unsaved"));
}

}  // namespace
}  // namespace engine
