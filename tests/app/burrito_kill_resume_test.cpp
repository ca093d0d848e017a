#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.hpp"

namespace {

const std::string kRecordings = GAME_TEST_DATA_DIR "/../e2e/";

// game_headless booted into the map with seed 1 on `data`, replaying the
// recording, its standard output read through a pipe.
class HeadlessRun {
 public:
  HeadlessRun(const std::string& recording, const char* seconds, const std::string& data) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(ends[1], STDOUT_FILENO);
      close(ends[0]);
      close(ends[1]);
      const std::string script = kRecordings + recording;
      execl(GAME_HEADLESS, GAME_HEADLESS, "--scene", "Map", "--seed", "1", "--input", script.c_str(), "--seconds", seconds,
            "--log-scenes", "--fail-on-error", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ends[1]);
    out_ = ends[0];
  }
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;
  ~HeadlessRun() {
    close(out_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Reads the output until it holds `line` (true) or ends (false).
  bool read_until(const std::string& line) {
    while (output_.find(line + "\n") == std::string::npos) {
      if (!read_more()) return false;
    }
    return true;
  }
  // Reads the output to its end and waits for the run to end.
  int finish() {
    while (read_more()) {
    }
    return wait();
  }
  // Sends the signal and gives how the run ended.
  int end_by(int signal) {
    kill(pid_, signal);
    return wait();
  }
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }
  const std::string& output() const { return output_; }

 private:
  bool read_more() {
    char chunk[512];
    const ssize_t got = read(out_, chunk, sizeof chunk);
    if (got <= 0) return false;
    output_.append(chunk, static_cast<size_t>(got));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
};

// The run is killed the moment the drink scene is entered; the next run on
// its data folder opens the hub on the fried meat (the folding recording,
// made on a store holding 6, plays to the map only from there).
TEST(BurritoKillResume, AfterAKillInTheDrinkSceneTheHubResumesOnTheFriedMeat) {
  test_support::TempFolder data;
  {
    HeadlessRun run("burrito.input", "120", data.path());
    ASSERT_TRUE(run.read_until("scene: Sunsgrita")) << run.output();
    const int status = run.end_by(SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  HeadlessRun restart("burrito_fold.input", "20", data.path());
  const int status = restart.finish();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << restart.output();
  EXPECT_NE(restart.output().find("scene: Map\nscene: CookingScene\nscene: Map\n"), std::string::npos)
      << restart.output();
}

}  // namespace
