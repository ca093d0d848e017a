/*
 * Drains the scene loader's shared queue as a coroutine. Run looks for the first unfinished
 * loadable, hands it to HandleLoadable and scans again until none is left, then clears the queue.
 * HandleLoadable steps the loadable's routine itself, feeding the smoothed progress and the
 * download message as it goes.
 */
#include "service/core/scenes/load_resources.hpp"

#include <exception>
#include <vector>

#include "engine/core/engine.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/language.hpp"

namespace KWO {

namespace {

constexpr const char* kLoadingMessage = " Please wait, the update is downloading.";
constexpr const char* kLoadingMessageRussian = " Пожалуйста, подождите, скачивается обновление.";
constexpr int kLowerCentre = 7;
constexpr int kUpperRight = 2;

void Info(const std::string& message) { KWODebugExtensions::Log(KWODebug::SceneLoader, message); }

std::list<LoadablePtr>& Queue() { return SceneLoaderBase::Loadables(); }

}  // namespace

engine::RoutinePtr SceneLoaderBase::LoadResources::Create() {
  auto self = std::make_shared<LoadResources>();
  self->loading_message = DownloadMessage();
  Info("Load resources for scene count: " + std::to_string(Queue().size()));
  return engine::routine(Run(self));
}

engine::Coroutine SceneLoaderBase::LoadResources::Run(std::shared_ptr<LoadResources> self) {
  while (self->continueLoad) {
    auto& queue = Queue();
    // Taken anew on each pass, since the queue may have grown or shrunk while a loadable ran.
    const std::size_t length = queue.size();
    LoadablePtr next;
    std::size_t position = 0;
    self->continueLoad = false;
    for (const LoadablePtr& loadable : queue) {
      self->continueLoad = false;
      if (loadable && !loadable->isDone()) {
        self->continueLoad = true;
        // The share of the queue before this entry: with four entries and two finished ones in
        // front, 2 / 4 gives 0.5.
        self->done_percent = static_cast<float>(position) / static_cast<float>(length);
        next = loadable;
        break;
      }
      ++position;
    }
    // The local copy keeps the loadable alive even if it leaves the queue meanwhile.
    if (next) co_yield engine::routine(HandleLoadable(self, next));
  }
  if (self->service_mes) ServiceMessage::Hide();
  Queue().clear();
  Info("Load resources for scene done!");
}

engine::Coroutine SceneLoaderBase::LoadResources::HandleLoadable(std::shared_ptr<LoadResources> self,
                                                                 LoadablePtr loadable) {
  Info("Load resources for scene: " + loadable->identifier());
  engine::RoutinePtr routine = loadable->GetEnumerator();
  if (routine) {
    // Nested routines are kept on this stack and stepped here, so that exceptions from them are
    // caught and progress is updated on their steps too.
    std::vector<engine::RoutinePtr> stack;
    stack.reserve(5);
    stack.push_back(std::move(routine));
    while (!stack.empty()) {
      const engine::RoutinePtr top = stack.back();
      bool goes_on = false;
      try {
        goes_on = top->move_next();
      } catch (const std::exception& e) {
        // A routine that throws counts as finished: goes_on stays false, it is popped, and the
        // routine that yielded it continues.
        KWODebugExtensions::Exception(KWODebug::SceneLoader, "Loadable", e);
      }
      if (!goes_on) {
        stack.pop_back();
        continue;
      }
      self->UpdateLoadPercent(loadable->progress());
      const engine::Yield& waits = top->current();
      // A nested routine takes its first step at once, without waiting a frame.
      if (const auto* nested = std::get_if<engine::RoutinePtr>(&waits); nested && *nested) {
        stack.push_back(*nested);
        continue;
      }
      co_yield engine::Yield(waits);
      self->HandleMessage(loadable->GetProgressBytesString());
    }
  }
  // Reached even when there was no routine, so a loadable that stays unfinished cannot keep Run
  // looping within one frame.
  co_yield engine::end_of_frame();
}

std::string SceneLoaderBase::LoadResources::DownloadMessage() {
  return Languages::GetLanguage() == Languages::Language::Russian ? kLoadingMessageRussian : kLoadingMessage;
}

void SceneLoaderBase::LoadResources::UpdateLoadPercent(float progress) {
  const std::size_t length = std::max<std::size_t>(Queue().size(), 1);
  // With done_percent 0.5, four entries and progress 0.5, the target is 0.5 + 0.125 = 0.625.
  const float target = done_percent + progress / static_cast<float>(length);
  const float step = engine::Engine::current().time().delta_time();
  const float distance = target - load_percent;
  // Moves by at most the frame's delta time per call, in either direction: from 0.5 towards 0.625
  // with a delta of 0.02 gives 0.52. The last step lands exactly on the target.
  load_percent = std::abs(distance) <= step ? target : load_percent + (distance > 0 ? step : -step);
  ChangeLoadProgress(load_percent);
}

void SceneLoaderBase::LoadResources::HandleMessage(const std::string& bytes_text) {
  if (!bytes_text.empty()) {
    if (!service_mes) {
      service_mes = ServiceMessage::Show(loading_message, 0);
      if (service_mes) service_mes->SetPosition(kLowerCentre).SetAlligment(kUpperRight);
    }
    // The loading message begins with a space, so it can follow the byte count directly.
    if (service_mes) service_mes->SetMessage(bytes_text + loading_message);
  } else if (service_mes) {
    service_mes.reset();
    ServiceMessage::Hide();
  }
}

}  // namespace KWO
