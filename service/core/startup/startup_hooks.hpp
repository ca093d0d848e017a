#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace KWO {

// The start-up waves: wave 1 runs before the boot scene "InitScene" loads,
// wave 2 after it has loaded and its objects got their creation callbacks.
enum class StartupWave { BeforeFirstScene = 1, AfterFirstScene = 2 };

struct StartupHook {
  StartupWave wave;
  std::string name;
  std::function<void()> run;
};

// The explicit table of start-up hooks: each module adds its rows from its
// registration function; hooks run in registration order within a wave.
class StartupHookTable {
 public:
  // The application's table, filled by the registration functions.
  static StartupHookTable& Instance();

  void Add(StartupWave wave, std::string name, std::function<void()> run);
  const std::vector<StartupHook>& Hooks() const { return hooks_; }

  // Runs every hook of the wave. A failing hook is logged at exception level
  // (a skipped one by its message only) and the next one runs.
  void RunWave(StartupWave wave) const;

 private:
  std::vector<StartupHook> hooks_;
};

// Prepares an engine for the service layer before its first frame: makes the
// next-frame queue (reachable from other threads from then on) and runs the
// table's waves around the boot scene, wave 1 before the first scene loads,
// wave 2 after. The table must outlive the boot.
void InstallServiceCore(engine::Engine& engine, const StartupHookTable& table = StartupHookTable::Instance());

}  // namespace KWO
