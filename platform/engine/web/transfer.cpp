/*
 * Records one download's progress under a mutex, so a transport thread can write while another
 * takes snapshots. Each reporting method locks, does nothing if the transfer has ended, changes
 * the state, and releases the lock before it notifies the signal. The first end therefore stands.
 */
#include "engine/web/transfer.hpp"

#include <fmt/format.h>

namespace engine::web {

Transfer::Transfer(std::string url, WebRequestOptions options, std::shared_ptr<ChangeSignal> signal)
    : url_(std::move(url)), options_(std::move(options)), signal_(std::move(signal)) {
  // Opening empties an existing file. On failure the transfer is born Failed and ignores all later
  // reports; no signal is sent from here.
  if (!options_.body_file.empty()) {
    body_file_.open(options_.body_file, std::ios::binary | std::ios::trunc);
    if (!body_file_) end(TransferStage::Failed, fmt::format("Cannot write {}", options_.body_file));
  }
}

void Transfer::begin_response(int code, std::string_view status_line) {
  {
    const std::lock_guard lock(mutex_);
    if (ended()) return;
    state_.response_code = code;
    state_.status_line = status_line;
    state_.headers.clear();
  }
  changed();
}

void Transfer::add_header(std::string_view name, std::string_view value) {
  {
    const std::lock_guard lock(mutex_);
    if (ended()) return;
    state_.headers.emplace_back(name, value);
  }
  changed();
}

bool Transfer::append_body(std::span<const std::uint8_t> bytes) {
  bool accepted = true;
  {
    const std::lock_guard lock(mutex_);
    if (ended()) return false;
    accepted = store(bytes);
  }
  // Also notifies when store() refused the bytes, since that has just ended the transfer.
  changed();
  return accepted;
}

bool Transfer::store(std::span<const std::uint8_t> bytes) {
  // Checked before storing: with a cap of 100 and 90 received, 10 more bytes pass, while 11 fail
  // the transfer and none of them is kept.
  if (state_.received_bytes + bytes.size() > options_.body_cap) {
    end(TransferStage::Failed, fmt::format("Body larger than the limit of {} bytes", options_.body_cap));
    return false;
  }
  if (body_file_.is_open()) {
    body_file_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Pushes the bytes out of the stream's buffer, so a write error shows in the check below.
    body_file_.flush();
    if (!body_file_) {
      end(TransferStage::Failed, fmt::format("Cannot write {}", options_.body_file));
      return false;
    }
  } else {
    body_.insert(body_.end(), bytes.begin(), bytes.end());
  }
  state_.received_bytes += bytes.size();
  return true;
}

void Transfer::finish() {
  {
    const std::lock_guard lock(mutex_);
    if (ended()) return;
    end(TransferStage::Finished, {});
  }
  changed();
}

void Transfer::fail(std::string_view error) {
  {
    const std::lock_guard lock(mutex_);
    if (ended()) return;
    end(TransferStage::Failed, error);
  }
  changed();
}

// Needs the lock, except in the constructor, where no other thread has the object yet. The file is
// closed before the signal tells anyone of the end.
void Transfer::end(TransferStage stage, std::string_view error) {
  state_.stage = stage;
  state_.error = error;
  body_file_.close();
}

TransferSnapshot Transfer::snapshot() const {
  const std::lock_guard lock(mutex_);
  return state_;
}

std::vector<std::uint8_t> Transfer::take_body() {
  const std::lock_guard lock(mutex_);
  return std::move(body_);
}

void Transfer::changed() {
  if (signal_) signal_->notify();
}

}  // namespace engine::web
