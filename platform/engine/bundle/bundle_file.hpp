#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/bundle/bundle_header.hpp"
#include "engine/bundle/bundle_index.hpp"
#include "engine/bundle/bundle_source.hpp"

namespace engine {

// A bundle file that passed every check of its header, payload hash and
// index; blobs are read on demand. Made by BundleOpening (or its one-call
// forms below). Main thread only.
class BundleFile {
 public:
  BundleFile(std::unique_ptr<BundleSource> source, BundleIndex index);

  // Opens and checks at once; null with the reason in `error`.
  static std::unique_ptr<BundleFile> open(const std::string& path, std::string& error);
  static std::unique_ptr<BundleFile> from_bytes(std::vector<std::uint8_t> bytes, std::string& error);

  const std::string& name() const { return index_.name; }
  const std::vector<BundleEntry>& entries() const { return index_.assets; }
  std::uint64_t size() const { return source_->size(); }

  // The first entry of that name (ignoring ASCII case), of the type when given.
  const BundleEntry* find(std::string_view name) const;
  const BundleEntry* find(std::string_view name, BundleAssetType type) const;
  // The entry's bytes; nothing (reason in `error`) when reading fails.
  std::optional<std::vector<std::uint8_t>> read(const BundleEntry& entry, std::string& error) const;

 private:
  std::unique_ptr<BundleSource> source_;
  BundleIndex index_;
  // Entry positions by lookup key, in index order.
  std::unordered_map<std::string, std::vector<std::size_t>> by_key_;
};

// Logs why the bundle named by `label` (its path, URL, ...) was rejected.
void log_rejected_bundle(std::string_view label, std::string_view reason);

// Checks a bundle in steps, so a large file can be opened over several frames:
// the header first, then the payload hash a budget of bytes per step, then
// the index. Any fault ends it with one reason.
class BundleOpening {
 public:
  enum class State { Running, Done, Failed };

  explicit BundleOpening(std::unique_ptr<BundleSource> source);
  ~BundleOpening();
  BundleOpening(const BundleOpening&) = delete;
  BundleOpening& operator=(const BundleOpening&) = delete;

  // Hashes at most `budget` more bytes (the header and index steps read
  // regardless of it) and returns the state afterwards.
  State step(std::uint64_t budget);
  State state() const { return state_; }
  // Share of the payload hashed, 0..1.
  float progress() const;
  const std::string& error() const { return error_; }
  // The opened file once Done; null before and after taking it.
  std::unique_ptr<BundleFile> take_file() { return std::move(file_); }

 private:
  class Hasher;

  bool read_header();
  bool hash_some(std::uint64_t budget);
  bool read_index();
  // Ends with the reason; returns false for the caller to pass on.
  bool fail(std::string reason);

  std::unique_ptr<BundleSource> source_;
  std::unique_ptr<Hasher> hasher_;
  std::optional<BundleHeader> header_;
  std::uint64_t hashed_ = 0;
  State state_ = State::Running;
  std::string error_;
  std::unique_ptr<BundleFile> file_;
};

}  // namespace engine
