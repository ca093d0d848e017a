/*
 * Spreads bundle opening and entry decoding over frames. BundleLoads holds the pending work and,
 * from a frame-start hook, steps each item once per frame, dropping those whose step() returns
 * true. Both kinds of work store their results before calling complete().
 */
#include "engine/bundle/bundle_loads.hpp"


#include <algorithm>

#include "engine/bundle/bundle.hpp"
#include "engine/core/engine.hpp"

namespace engine {

BundleLoad::BundleLoad(Engine& engine, std::string path) : engine_(engine), path_(std::move(path)) {}

float BundleLoad::progress() const {
  if (is_done()) return 1;
  return opening_ ? opening_->progress() : 0;
}

bool BundleLoad::step() {
  // The file is opened on the first step and not in the constructor, so a failure to open also
  // ends through complete(), with the bundle left null.
  if (!opening_) {
    std::string error;
    auto source = BundleSource::open_file(path_, error);
    if (!source) {
      log_rejected_bundle(path_, error);
      complete();
      return true;
    }
    opening_ = std::make_unique<BundleOpening>(std::move(source));
  }
  switch (opening_->step(kBundleOpenBytesPerFrame)) {
    case BundleOpening::State::Running:
      return false;
    case BundleOpening::State::Failed:
      log_rejected_bundle(path_, opening_->error());
      break;
    case BundleOpening::State::Done:
      bundle_ = Bundle::open(engine_, opening_->take_file());
      break;
  }
  opening_.reset();
  complete();
  return true;
}

BundleAssetsLoad::BundleAssetsLoad(std::shared_ptr<Bundle> bundle, std::vector<std::size_t> entries)
    : bundle_(std::move(bundle)), entries_(std::move(entries)) {}

bool BundleAssetsLoad::step() {
  // An unloaded bundle ends the work with what it gave so far.
  const std::size_t count = bundle_->is_loaded() ? entries_.size() : next_;
  // At least one entry per frame, then while the budget lasts.
  std::uint64_t spent = 0;
  // The budget is tested before each entry, so the last one may overshoot it: of three 3 MiB
  // entries, two are decoded in one frame and the third in the next.
  while (next_ < count && spent < kBundleDecodeBytesPerFrame) {
    const std::size_t entry = entries_[next_++];
    // An entry that gives no asset is skipped but still counted, so assets_ can be shorter than
    // entries_.
    if (auto asset = bundle_->load_entry(entry)) assets_.push_back(std::move(asset));
    // An empty entry costs one byte, so even a long run of them uses up the budget.
    spent += std::max<std::uint64_t>(bundle_->entries()[entry].size, 1);
  }
  set_progress(entries_.empty() ? 1.f : static_cast<float>(next_) / static_cast<float>(entries_.size()));
  if (next_ < count) return false;
  complete();
  return true;
}

BundleLoads::BundleLoads(Engine& engine) : engine_(engine) {
  hook_ = engine_.hooks().add(FramePhase::FrameStart, [this] { run(); });
}

// The hook's callback captures this, so it must be removed before the object goes away.
BundleLoads::~BundleLoads() { engine_.hooks().remove(hook_); }

void BundleLoads::run() {
  // Work added by completion handlers waits for the next frame.
  std::vector<std::shared_ptr<BundleWork>> running = std::move(pending_);
  pending_.clear();
  // A step may lead to add(), which grows pending_; walking the separate vector keeps this
  // iteration valid.
  std::erase_if(running, [](const std::shared_ptr<BundleWork>& work) { return work->step(); });
  running.insert(running.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_ = std::move(running);
}

}  // namespace engine
