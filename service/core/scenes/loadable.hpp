#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/async_op.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/routine.hpp"
#include "service/core/scenes/scene_offer.hpp"

namespace KWO {

// A piece of work that a scene transition waits for before the target loads.
class ILoadable {
 public:
  virtual ~ILoadable() = default;
  virtual std::string identifier() const = 0;
  virtual bool isDone() const = 0;
  virtual float progress() const = 0;
  // The current and total size with a unit while bytes are counted, else empty.
  virtual std::string GetProgressBytesString() const = 0;
  // The routine that does or waits for the work; null when there is none.
  virtual engine::RoutinePtr GetEnumerator() = 0;
  virtual void Dispose() = 0;
};

using LoadablePtr = std::shared_ptr<ILoadable>;

// A loadable that is also a scene offer, so that it can queue itself for the
// transitions into the scenes that need it. Made through std::make_shared.
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
 public:
  static constexpr std::uint8_t modeNotLoad = 0;
  static constexpr std::uint8_t modeLoadAsync = 1;
  static constexpr std::uint8_t modeLoadForNextScene = 2;

  // Goes on, one frame per step, while the loadable is not done.
  class WaitUntilDone final : public engine::Routine {
   public:
    explicit WaitUntilDone(LoadablePtr loadable) : loadable_(std::move(loadable)) {}
    bool move_next() override { return !loadable_->isDone(); }
    const engine::Yield& current() const override { return current_; }
    void reset() override {}

   private:
    LoadablePtr loadable_;
    engine::Yield current_ = engine::yield::NextFrame{};
  };

  class LoadableEnumerator;

  explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

  std::string identifier() const override { return identifier_; }
  bool isDone() const override { return isDone_; }
  std::uint8_t loadMode() const { return loadMode_; }
  std::string GetProgressBytesString() const override;
  engine::RoutinePtr GetEnumerator() override;
  void Dispose() override { isDone_ = true; }

  std::shared_ptr<LoadableObject> LoadForNextScene();
  std::shared_ptr<LoadableObject> Preload() { return LoadForNextScene(); }
  std::shared_ptr<LoadableObject> SetNecessaryAll() { return LoadForNextScene(); }
  std::shared_ptr<LoadableObject> LoadOnZeroScene();
  std::shared_ptr<LoadableObject> LoadAsync();
  std::shared_ptr<LoadableObject> SetNecessaryFor(std::vector<std::string> scenes);
  void ClearNecessaryAll();
  engine::RoutinePtr GetDefaultLoader();
  bool IsValidURL() const;
  const std::optional<std::vector<std::string>>& dependent_scenes() const { return dependent_scenes_; }

  static std::string BytesToString(std::int64_t current, std::int64_t total);

  // As a scene offer: queues itself for the transitions into its scenes.
  int priority() const override { return 40; }
  bool IsEmpty() override { return false; }
  bool IsValid() override { return !isDone_ && dependent_scenes_.has_value(); }
  std::vector<std::string> ScenesList() const override { return dependent_scenes_.value_or(std::vector<std::string>{}); }
  std::string OfferScene() const override { return {}; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

 protected:
  // The routine that performs the work.
  virtual engine::RoutinePtr GetInstruction() = 0;

  void set_identifier(std::string identifier) { identifier_ = std::move(identifier); }
  void set_isDone(bool done) { isDone_ = done; }

  bool loadPrepared = false;
  std::int64_t content_length = 0;

 private:
  static engine::Coroutine DefaultLoaderSteps(std::shared_ptr<LoadableObject> self);
  bool NeededFor(const std::string& scene) const;
  void UnregisterOffer();

  std::string identifier_;
  bool isDone_ = false;
  std::uint8_t loadMode_ = modeNotLoad;
  std::optional<std::vector<std::string>> dependent_scenes_;
};

// A loadable made from a routine and an identifier; its progress is a
// sawtooth of game time, climbing every 3.33 s.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
 public:
  LoadableEnumerator(engine::RoutinePtr routine, std::string identifier)
      : LoadableObject(std::move(identifier)), routine_(std::move(routine)) {}
  float progress() const override;

 protected:
  engine::RoutinePtr GetInstruction() override { return routine_; }

 private:
  engine::RoutinePtr routine_;
};

// A loadable over an engine operation. Made through std::make_shared.
class LoadableAsyncOperation final : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  using CompleteCallback = std::function<void(engine::AsyncOp*)>;

  explicit LoadableAsyncOperation(std::shared_ptr<engine::AsyncOp> operation);

  std::string identifier() const override { return hashCode; }
  bool isDone() const override { return disposed || operation->is_done(); }
  float progress() const override { return operation ? operation->progress() : 1.f; }
  std::string GetProgressBytesString() const override { return {}; }
  engine::RoutinePtr GetEnumerator() override;
  void Dispose() override { disposed = true; }
  void Reset() { disposed = false; }

  // Throws ArgumentNullError("onComplete") for a null callback.
  std::shared_ptr<LoadableAsyncOperation> OnComplete(CompleteCallback onComplete);
  std::shared_ptr<LoadableAsyncOperation> LoadForNextScene();

  std::shared_ptr<engine::AsyncOp> operation;
  bool disposed = false;
  bool started = false;
  std::string hashCode;
};

struct LoadableExtensions {
  static std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<engine::AsyncOp> operation,
                                                            LoadableAsyncOperation::CompleteCallback onComplete);
};

}  // namespace KWO
