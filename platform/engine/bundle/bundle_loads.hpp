#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/bundle/bundle_file.hpp"
#include "engine/core/async_op.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/data/asset.hpp"

namespace engine {

class Bundle;
class Engine;

// Bytes checked or decoded per frame by the asynchronous bundle operations.
inline constexpr std::uint64_t kBundleOpenBytesPerFrame = std::uint64_t{32} << 20;
inline constexpr std::uint64_t kBundleDecodeBytesPerFrame = std::uint64_t{4} << 20;

// One step of work per frame until it returns true (finished).
class BundleWork {
 public:
  virtual ~BundleWork() = default;
  virtual bool step() = 0;
};

// Opening a bundle file over frames: progress is the share of the payload
// hashed; bundle() is set once done (null when the file was unusable, the
// reason logged).
class BundleLoad final : public AsyncOp, public BundleWork {
 public:
  BundleLoad(Engine& engine, std::string path);

  const std::shared_ptr<Bundle>& bundle() const { return bundle_; }
  float progress() const override;
  bool step() override;

 private:
  Engine& engine_;
  std::string path_;
  std::unique_ptr<BundleOpening> opening_;
  std::shared_ptr<Bundle> bundle_;
};

// Decoding a list of a bundle's entries over frames: at least one entry and
// about kBundleDecodeBytesPerFrame per frame; progress is the share of entries
// done. assets() holds the decodable ones in index order.
class BundleAssetsLoad final : public AsyncOp, public BundleWork {
 public:
  BundleAssetsLoad(std::shared_ptr<Bundle> bundle, std::vector<std::size_t> entries);

  const std::vector<std::shared_ptr<Asset>>& assets() const { return assets_; }
  template <class T>
  std::vector<std::shared_ptr<T>> assets_as() const;
  bool step() override;

 private:
  std::shared_ptr<Bundle> bundle_;
  std::vector<std::size_t> entries_;
  std::size_t next_ = 0;
  std::vector<std::shared_ptr<Asset>> assets_;
};

// The engine's module state that steps the pending bundle work at each frame
// start; work started during a frame first runs at the next one.
class BundleLoads {
 public:
  explicit BundleLoads(Engine& engine);
  ~BundleLoads();
  BundleLoads(const BundleLoads&) = delete;
  BundleLoads& operator=(const BundleLoads&) = delete;

  void add(std::shared_ptr<BundleWork> work) { pending_.push_back(std::move(work)); }
  std::size_t pending_count() const { return pending_.size(); }

 private:
  void run();

  Engine& engine_;
  FrameHooks::HookId hook_ = 0;
  std::vector<std::shared_ptr<BundleWork>> pending_;
};

template <class T>
std::vector<std::shared_ptr<T>> BundleAssetsLoad::assets_as() const {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& asset : assets_) {
    if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
  }
  return out;
}

}  // namespace engine
