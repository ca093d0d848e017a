/*
 * Opens a content bundle in three stages and serves its blobs afterwards. BundleOpening is a state
 * machine driven by step(): it decodes the header, hashes the payload piece by piece, and parses
 * the index only once the hash matches. Until then it owns the byte source; read_index() moves
 * that source into the new BundleFile, which reads blobs from it on demand. The one-call forms run
 * the same machine with an unlimited budget. A failure in any stage goes through fail() and is
 * final, since step() returns at once when the state is no longer Running.
 */
#include "engine/bundle/bundle_file.hpp"

#include <fmt/format.h>
#include <xxhash.h>

#include <algorithm>
#include <limits>

#include "engine/log/log.hpp"

namespace engine {
namespace {

// Reads are at most 1 MiB each, so the hashing buffer stays small however large the budget is.
constexpr std::uint64_t kReadChunk = std::uint64_t{1} << 20;

std::unique_ptr<BundleFile> open_all(std::unique_ptr<BundleSource> source, std::string& error) {
  BundleOpening opening(std::move(source));
  // An unlimited budget lets one step hash the whole payload, so the state here is Done or Failed
  // and never Running.
  if (opening.step(std::numeric_limits<std::uint64_t>::max()) == BundleOpening::State::Done) {
    return opening.take_file();
  }
  error = opening.error();
  return nullptr;
}

}  // namespace

void log_rejected_bundle(std::string_view label, std::string_view reason) {
  log_error(fmt::format("Cannot load bundle {}: {}", label, reason));
}

BundleFile::BundleFile(std::unique_ptr<BundleSource> source, BundleIndex index)
    : source_(std::move(source)), index_(std::move(index)) {
  // Positions are added in ascending order, so front() in find() is the first entry in index
  // order. One key can hold several positions, because the index parser rejects equal names only
  // within one type.
  for (std::size_t i = 0; i < index_.assets.size(); ++i) by_key_[bundle_lookup_key(index_.assets[i].name)].push_back(i);
}

std::unique_ptr<BundleFile> BundleFile::open(const std::string& path, std::string& error) {
  auto source = BundleSource::open_file(path, error);
  return source ? open_all(std::move(source), error) : nullptr;
}

std::unique_ptr<BundleFile> BundleFile::from_bytes(std::vector<std::uint8_t> bytes, std::string& error) {
  return open_all(BundleSource::from_bytes(std::move(bytes)), error);
}

const BundleEntry* BundleFile::find(std::string_view name) const {
  const auto found = by_key_.find(bundle_lookup_key(name));
  return found == by_key_.end() ? nullptr : &index_.assets[found->second.front()];
}

const BundleEntry* BundleFile::find(std::string_view name, BundleAssetType type) const {
  const auto found = by_key_.find(bundle_lookup_key(name));
  if (found == by_key_.end()) return nullptr;
  for (const std::size_t i : found->second) {
    if (index_.assets[i].type == type) return &index_.assets[i];
  }
  return nullptr;
}

std::optional<std::vector<std::uint8_t>> BundleFile::read(const BundleEntry& entry, std::string& error) const {
  // An entry from this bundle's parsed index has a size no larger than the file, which bounds this
  // allocation.
  std::vector<std::uint8_t> bytes(entry.size);
  if (!source_->read(entry.offset, bytes, error)) return std::nullopt;
  return bytes;
}

// XXH128 over the payload, fed in pieces.
class BundleOpening::Hasher {
 public:
  Hasher() : state_(XXH3_createState()) { XXH3_128bits_reset(state_); }
  ~Hasher() { XXH3_freeState(state_); }
  Hasher(const Hasher&) = delete;
  Hasher& operator=(const Hasher&) = delete;

  void update(std::span<const std::uint8_t> bytes) { XXH3_128bits_update(state_, bytes.data(), bytes.size()); }
  web::Hash128 digest() const {
    const XXH128_hash_t hash = XXH3_128bits_digest(state_);
    return web::Hash128::from_xxh128(hash.high64, hash.low64);
  }

 private:
  XXH3_state_t* state_;
};

BundleOpening::BundleOpening(std::unique_ptr<BundleSource> source)
    : source_(std::move(source)), hasher_(std::make_unique<Hasher>()) {}

BundleOpening::~BundleOpening() = default;

BundleOpening::State BundleOpening::step(std::uint64_t budget) {
  if (state_ != State::Running) return state_;
  if (!header_ && !read_header()) return state_;
  if (!hash_some(budget)) return state_;
  // hash_some() also returns true when only the budget ran out, so the index must wait until the
  // hashed count reaches the payload size.
  if (hashed_ == header_->payload_size && read_index()) state_ = State::Done;
  return state_;
}

float BundleOpening::progress() const {
  if (state_ == State::Done) return 1;
  // The zero test keeps an empty payload from dividing by zero.
  if (!header_ || header_->payload_size == 0) return 0;
  return static_cast<float>(static_cast<double>(hashed_) / static_cast<double>(header_->payload_size));
}

bool BundleOpening::read_header() {
  std::array<std::uint8_t, kBundleHeaderSize> bytes{};
  std::string reason;
  const std::uint64_t file_size = source_->size();
  // A file shorter than the header is not read at all; decode() then rejects it by its real size,
  // with the better message.
  if (file_size >= bytes.size() && !source_->read(0, bytes, reason)) return fail(reason);
  header_ = BundleHeader::decode(bytes, file_size, reason);
  if (!header_) return fail(reason);
  return true;
}

bool BundleOpening::hash_some(std::uint64_t budget) {
  std::vector<std::uint8_t> chunk;
  while (hashed_ < header_->payload_size && budget > 0) {
    // With a 2.5 MiB payload and a 2 MiB budget, the first step reads two 1 MiB chunks and the
    // next step reads the last 0.5 MiB.
    const std::uint64_t count = std::min({kReadChunk, budget, header_->payload_size - hashed_});
    chunk.resize(count);
    std::string reason;
    if (!source_->read(kBundleHeaderSize + hashed_, chunk, reason)) return fail(reason);
    hasher_->update(chunk);
    hashed_ += count;
    budget -= count;
  }
  // The digest means something only after the last byte, so a step that ends early skips the
  // comparison and succeeds.
  if (hashed_ == header_->payload_size && hasher_->digest() != header_->payload_hash) {
    return fail("payload hash does not match the header");
  }
  return true;
}

bool BundleOpening::read_index() {
  std::string json(header_->index_size, '\0');
  std::string reason;
  const std::span bytes(reinterpret_cast<std::uint8_t*>(json.data()), json.size());
  if (!source_->read(kBundleHeaderSize, bytes, reason)) return fail(reason);
  // Blobs may start only after the index: an index of 1000 bytes puts the earliest blob at 48 +
  // 1000 = 1048. The source's size is needed here, before the source is moved away below.
  auto index = BundleIndex::parse(json, source_->size(), kBundleHeaderSize + header_->index_size, reason);
  if (!index) return fail(reason);
  file_ = std::make_unique<BundleFile>(std::move(source_), std::move(*index));
  return true;
}

bool BundleOpening::fail(std::string reason) {
  error_ = std::move(reason);
  state_ = State::Failed;
  return false;
}

}  // namespace engine
