#pragma once

#include <memory>
#include <string>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/service_message.hpp"

namespace KWO {

// Runs the queued loadables one after another with smoothed progress and the
// download message.
class SceneLoaderBase::LoadResources : public std::enable_shared_from_this<LoadResources> {
 public:
  static engine::RoutinePtr Create();
  // The download line in Russian for Russian, else in English.
  static std::string DownloadMessage();

  float load_percent = 0;
  std::string loading_message;
  engine::Ref<ServiceMessage> service_mes;
  bool continueLoad = true;
  float done_percent = 0;

  void UpdateLoadPercent(float progress);
  void HandleMessage(const std::string& bytes_text);

 private:
  static engine::Coroutine Run(std::shared_ptr<LoadResources> self);
  static engine::Coroutine HandleLoadable(std::shared_ptr<LoadResources> self, LoadablePtr loadable);
};

}  // namespace KWO
