/*
 * Implements what the scene loader queues: LoadableObject, which runs its own loading instruction,
 * and LoadableAsyncOperation, which wraps an engine operation. A LoadableObject enters the queue
 * directly, or registers as an offer that joins once a scene needing it becomes the target. Its
 * loadPrepared flag marks a load as started and isDone_ as finished; together they keep a load
 * begun in the background from being started again by the queue.
 */
#include "service/core/scenes/loadable.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/coroutine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/timing/coroutine_handler.hpp"

namespace KWO {

namespace {

bool IsHostChar(char c) {
  // The cast matters: isalnum is undefined for negative char values, which bytes of non-ASCII text
  // can be.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

// Characters an address may carry as written (unreserved, reserved and '%').
bool IsUriChar(char c) {
  static constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || kAllowed.find(c) != std::string_view::npos;
}

// Drops user information, splits off the port and checks the host. "user@host:8080" leaves host
// "host" and port "8080"; "host:" fails on its empty port, and bracketed IPv6 addresses fail too.
bool IsWellFormedAuthority(std::string_view authority) {
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
      return false;
    }
  }
  return !host.empty() && std::all_of(host.begin(), host.end(), IsHostChar) && host.front() != '.' &&
         host.back() != '.';
}

std::string TwoDecimals(double value) {
  // Rounded to two decimals with ties to even, printed in its shortest form.
  const double hundredths = value * 100.0;
  double rounded = std::floor(hundredths);
  const double fraction = hundredths - rounded;
  // An exact half goes to the even neighbour: 0.125 gives 12.5 and prints 0.12, while 0.375 gives
  // 37.5 and prints 0.38.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
  return fmt::format("{}", rounded / 100.0);
}

}  // namespace

// ---- LoadableObject -------------------------------------------------------

std::string LoadableObject::GetProgressBytesString() const {
  // A zero length gives an empty text, which LoadResources takes as no download message to show.
  if (content_length == 0) return {};
  return BytesToString(static_cast<std::int64_t>(progress() * static_cast<float>(content_length)), content_length);
}

engine::RoutinePtr LoadableObject::GetEnumerator() {
  loadMode_ = modeLoadForNextScene;
  // A load already started is only waited for, not run a second time.
  if (!loadPrepared) return GetDefaultLoader();
  return std::make_shared<WaitUntilDone>(shared_from_this());
}

engine::RoutinePtr LoadableObject::GetDefaultLoader() { return engine::routine(DefaultLoaderSteps(shared_from_this())); }

// The shared pointer is a by-value parameter, so the coroutine keeps the object alive until its
// steps are over.
engine::Coroutine LoadableObject::DefaultLoaderSteps(std::shared_ptr<LoadableObject> self) {
  self->isDone_ = false;
  self->loadPrepared = true;
  if (engine::RoutinePtr instruction = self->GetInstruction()) co_yield instruction;
  // If loadPrepared was cleared while the instruction ran, the object stays unfinished and the
  // next GetEnumerator call starts a new loader.
  if (self->loadPrepared) self->isDone_ = true;
}

std::shared_ptr<LoadableObject> LoadableObject::LoadForNextScene() {
  if (isDone_) {
    KWODebugExtensions::Error(KWODebug::SceneLoader, "LoadableObject already loaded, but you try call LoadForNextScene().");
  } else {
    SceneLoaderBase::AddLoadable(shared_from_this());
  }
  return shared_from_this();
}

std::shared_ptr<LoadableObject> LoadableObject::LoadOnZeroScene() {
  if (isDone_) {
    KWODebugExtensions::Error(KWODebug::SceneLoader, "LoadableObject already loaded, but you try call LoadOnZeroScene().");
    return shared_from_this();
  }
  // Outside the zero scene the load starts right away; the queue entry added below then waits for
  // it.
  if (!loadPrepared && !SceneLoaderBase::IsSceneActive(SceneLoaderBase::zero_scene)) LoadAsync();
  SceneLoaderBase::AddLoadable(shared_from_this());
  return shared_from_this();
}

std::shared_ptr<LoadableObject> LoadableObject::LoadAsync() {
  // Repeated calls do nothing once a load has started or finished.
  if (!isDone_ && !loadPrepared) {
    loadMode_ = modeLoadAsync;
    CoroutineHandler::Start(GetDefaultLoader());
  }
  return shared_from_this();
}

bool LoadableObject::NeededFor(const std::string& scene) const {
  // An empty list means the object is needed for every scene. The optional must hold a value here:
  // SetNecessaryFor assigns it first and TryShow tests it.
  const auto& scenes = *dependent_scenes_;
  return scenes.empty() || std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

void LoadableObject::UnregisterOffer() {
  if (SceneLoaderBase::ContainsOffer(this)) SceneLoaderBase::RemoveOffer(shared_from_this());
}

// Queues the object at once if the level now loading needs it, and withdraws its offer so it is
// not also kept for later. Otherwise it is registered as an offer, at most once, with the new
// scene list already in place.
std::shared_ptr<LoadableObject> LoadableObject::SetNecessaryFor(std::vector<std::string> scenes) {
  if (isDone_) return shared_from_this();
  dependent_scenes_ = std::move(scenes);
  if (SceneLoaderBase::IsLoadingLevel() && NeededFor(SceneLoaderBase::GetTargetSceneName())) {
    SceneLoaderBase::AddLoadable(shared_from_this());
    UnregisterOffer();
  } else if (!SceneLoaderBase::ContainsOffer(this)) {
    SceneLoaderBase::AddOffer(shared_from_this());
  }
  return shared_from_this();
}

// Undoes SetNecessaryFor by removing the offer, the queue entry and the scene list; a finished
// object is left as it is.
void LoadableObject::ClearNecessaryAll() {
  if (isDone_) return;
  UnregisterOffer();
  SceneLoaderBase::RemoveLoadable(identifier_);
  dependent_scenes_.reset();
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
  // Reloading the same scene queues nothing. The reply is Skipped either way, so queuing is the
  // sole effect of this call.
  if (current_scene != target_scene && dependent_scenes_ && NeededFor(target_scene)) {
    SceneLoaderBase::AddLoadable(shared_from_this());
  }
  return OfferReply::Skipped;
}

bool LoadableObject::IsValidURL() const {
  static constexpr std::string_view kScheme = "https://";
  const std::string_view url = identifier_;
  if (url.size() <= kScheme.size() || url.substr(0, kScheme.size()) != kScheme) return false;
  if (!std::all_of(url.begin(), url.end(), IsUriChar)) return false;
  const std::string_view rest = url.substr(kScheme.size());
  return IsWellFormedAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
  static constexpr std::array<const char*, 4> kUnits{"b", "Kb", "Mb", "Gb"};
  std::size_t order = 0;
  std::int64_t divisor = 1;
  // The total picks the unit for both numbers. For 768 of 1536, 1536 / 1024 = 1 reaches divisor 1,
  // so the divisor becomes 1024; 1 is below that, and the text is "0.75/1.5 Kb". Dividing the
  // total instead of multiplying the divisor avoids overflow in the test.
  while (order + 1 < kUnits.size() && total / 1024 >= divisor) {
    divisor *= 1024;
    ++order;
  }
  const auto scaled = [divisor](std::int64_t bytes) {
    return TwoDecimals(static_cast<double>(bytes) / static_cast<double>(divisor));
  };
  return fmt::format("{}/{} {}", scaled(current), scaled(total), kUnits[order]);
}

float LoadableObject::LoadableEnumerator::progress() const {
  // This progress follows the clock, not the work done: it climbs from 0 to 1 about every 3.3
  // seconds and starts over. At time 5 the product is 1.5, which gives 0.5.
  const double scaled = static_cast<double>(engine::Engine::current().time().time()) * 0.3;
  return std::clamp(static_cast<float>(scaled - std::floor(scaled)), 0.f, 1.f);
}

// ---- LoadableAsyncOperation -----------------------------------------------

namespace {

// Goes on, one frame per step, while the wrapper is not done.
class AsyncOperationRoutine final : public engine::Routine {
 public:
  explicit AsyncOperationRoutine(std::shared_ptr<LoadableAsyncOperation> owner) : owner_(std::move(owner)) {}
  // The test comes before the first wait, so a finished operation costs no frame.
  bool move_next() override { return !owner_->isDone(); }
  const engine::Yield& current() const override { return current_; }
  void reset() override { owner_->Reset(); }

 private:
  // Shared ownership keeps the wrapper, and the operation it holds, alive while the routine runs.
  std::shared_ptr<LoadableAsyncOperation> owner_;
  engine::Yield current_ = engine::yield::NextFrame{};
};

}  // namespace

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<engine::AsyncOp> op) : operation(std::move(op)) {
  // Without an operation the wrapper counts as disposed, and OnComplete then calls back
  // immediately.
  if (!operation) {
    disposed = true;
    return;
  }
  // The operation's address is unique while it lives, which is as long as this wrapper holds it.
  hashCode = fmt::format("{}", reinterpret_cast<std::uintptr_t>(operation.get()));
}

engine::RoutinePtr LoadableAsyncOperation::GetEnumerator() { return std::make_shared<AsyncOperationRoutine>(shared_from_this()); }

std::shared_ptr<LoadableAsyncOperation> LoadableAsyncOperation::OnComplete(CompleteCallback onComplete) {
  // Checked before anything is registered, so an empty callback fails here and not later on
  // completion.
  if (!onComplete) throw engine::ArgumentNullError("onComplete", "Value cannot be null.");
  if (disposed) {
    // The pointer is null for a wrapper made without an operation, so callbacks must expect that.
    onComplete(operation.get());
  } else {
    operation->on_completed([onComplete = std::move(onComplete)](engine::AsyncOp& op) { onComplete(&op); });
  }
  return shared_from_this();
}

std::shared_ptr<LoadableAsyncOperation> LoadableAsyncOperation::LoadForNextScene() {
  // Queued without a done test; LoadResources passes over finished entries.
  SceneLoaderBase::AddLoadable(shared_from_this());
  return shared_from_this();
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(std::shared_ptr<engine::AsyncOp> operation,
                                                                      LoadableAsyncOperation::CompleteCallback onComplete) {
  return std::make_shared<LoadableAsyncOperation>(std::move(operation))->OnComplete(std::move(onComplete));
}

}  // namespace KWO
