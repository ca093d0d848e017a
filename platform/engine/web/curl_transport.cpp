/*
 * Runs HTTP transfers on one worker thread with a libcurl multi handle. The main thread only posts
 * starts, cancels and the stop into an inbox guarded by a mutex; the worker moves them to its own
 * lists, launches up to the parallel limit, drives curl and reports to each Transfer through the
 * header and body callbacks and report_end. Waking the poll after each post keeps the worker
 * responsive while idle.
 */
#include "engine/web/curl_transport.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <string_view>

namespace engine::web {
namespace {

struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// Text of blanks only gives an empty view. For "  a b\r\n" the first kept index is 2 and the last
// is 4, so three characters remain.
std::string_view trim(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

// "HTTP/1.1 404 Not Found" -> 404; 0 when malformed.
int status_code(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return 0;
  int code = 0;
  std::from_chars(line.data() + space + 1, line.data() + line.size(), code);
  return code;
}

// One running transfer; owned by the worker.
struct Running {
  // Members are destroyed in reverse order: the easy handle goes first, then the header list and
  // the transfer it refers to.
  std::shared_ptr<Transfer> transfer;
  std::unique_ptr<curl_slist, SlistDeleter> headers;  // outlives the handle using it
  std::unique_ptr<CURL, EasyDeleter> easy;
  char error[CURL_ERROR_SIZE] = {};
};

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  Transfer& transfer = *static_cast<Running*>(user)->transfer;
  const std::string_view line = trim({data, size * count});
  // Each response in a redirect chain sends its own status line, so begin_response can run several
  // times for one transfer. The blank line that ends the headers matches neither branch.
  if (line.starts_with("HTTP/")) {
    transfer.begin_response(status_code(line), line);
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    // Splits at the first colon only, so a value such as "10:20" stays whole.
    transfer.add_header(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
  }
  return size * count;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  Transfer& transfer = *static_cast<Running*>(user)->transfer;
  const bool accepted = transfer.append_body({reinterpret_cast<const std::uint8_t*>(data), size * count});
  // Returning fewer bytes than were offered makes curl stop the transfer with a write error.
  return accepted ? size * count : 0;
}

// Rounds up, and never gives 0, which would switch curl's low speed check off: 2.5 becomes 3 and
// 0.2 becomes 1.
long whole_seconds(double seconds) { return std::max(1L, static_cast<long>(std::ceil(seconds))); }

void configure(Running& running) {
  CURL* easy = running.easy.get();
  const Transfer& transfer = *running.transfer;
  const WebRequestOptions& options = transfer.options();
  const bool https = transfer.url().starts_with("https:");
  curl_easy_setopt(easy, CURLOPT_URL, transfer.url().c_str());
  // Keeps curl from using signals for its time-outs, which do not suit a transfer running on a
  // worker thread.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that began on https may not be redirected down to plain http.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.ca_file.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.ca_file.c_str());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_timeout_seconds * 1000));
  // Together with the next option, this ends a transfer that stays below one byte per second for
  // the given time, so a slow but moving download goes on.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, whole_seconds(options.no_progress_timeout_seconds));
  if (options.total_timeout_seconds > 0) {
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.total_timeout_seconds * 1000));
  }
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.body_cap));
  for (const auto& [name, value] : options.headers) {
    const std::string field = fmt::format("{}: {}", name, value);
    // The append call returns the list's head, so ownership is let go before the call and taken
    // back after it. Curl does not copy this list, which is why Running keeps it.
    running.headers.reset(curl_slist_append(running.headers.release(), field.c_str()));
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, running.headers.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &running);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &running);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running.error);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &running);
}

void report_end(Running& running, CURLcode code) {
  Transfer& transfer = *running.transfer;
  // A body shorter than its Content-Length also counts as finished here, leaving it to the
  // receiver to tell a short download from a whole one.
  if (code == CURLE_OK || code == CURLE_PARTIAL_FILE) {
    transfer.finish();
  } else if (code == CURLE_FILESIZE_EXCEEDED) {
    transfer.fail(fmt::format("Body larger than the limit of {} bytes", transfer.options().body_cap));
  } else {
    transfer.fail(running.error[0] != '\0' ? running.error : curl_easy_strerror(code));
  }
}

}  // namespace

// State shared by the main thread (the inbox) and the worker (the rest).
class CurlTransport::Worker {
 public:
  explicit Worker(int max_parallel) : max_parallel_(static_cast<std::size_t>(std::max(1, max_parallel))) {
    multi_ = curl_multi_init();
  }
  ~Worker() {
    // Handles leave the multi handle before they are cleaned up, and the multi handle goes last.
    // Transfers still running get neither finish nor fail.
    for (auto& running : running_) curl_multi_remove_handle(multi_, running->easy.get());
    running_.clear();
    curl_multi_cleanup(multi_);
  }

  void post_start(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    starts_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
  }
  void post_cancel(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    cancels_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
  }
  void post_stop() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    curl_multi_wakeup(multi_);
  }

  void run() {
    while (take_inbox()) {
      launch_queued();
      int still_running = 0;
      curl_multi_perform(multi_, &still_running);
      collect_done();
      // A wakeup sent before this call makes it return at once, so a post that arrives after
      // take_inbox is not lost.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

 private:
  // Moves posted starts and cancels over; false once stopping.
  bool take_inbox() {
    std::vector<std::shared_ptr<Transfer>> cancels;
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return false;
      std::move(starts_.begin(), starts_.end(), std::back_inserter(queued_));
      starts_.clear();
      cancels.swap(cancels_);
    }
    // Starts have already been moved to the queue, so a start and its cancel posted in the same
    // pass cancel out. Dropping happens outside the lock, as it touches only the worker's lists.
    for (const auto& transfer : cancels) drop(transfer);
    return true;
  }

  void drop(const std::shared_ptr<Transfer>& transfer) {
    std::erase(queued_, transfer);
    std::erase_if(running_, [&](const std::unique_ptr<Running>& running) {
      if (running->transfer != transfer) return false;
      curl_multi_remove_handle(multi_, running->easy.get());
      return true;
    });
  }

  void launch_queued() {
    while (running_.size() < max_parallel_ && !queued_.empty()) {
      auto running = std::make_unique<Running>();
      running->transfer = std::move(queued_.front());
      queued_.pop_front();
      running->easy.reset(curl_easy_init());
      configure(*running);
      curl_multi_add_handle(multi_, running->easy.get());
      running_.push_back(std::move(running));
    }
  }

  void collect_done() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Running* done = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
      report_end(*done, message->data.result);
      // The copy is needed because drop destroys the Running that holds the original pointer while
      // still comparing against it.
      const std::shared_ptr<Transfer> transfer = done->transfer;
      drop(transfer);
    }
  }

  const std::size_t max_parallel_;
  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> starts_;
  std::vector<std::shared_ptr<Transfer>> cancels_;
  bool stopping_ = false;
  std::deque<std::shared_ptr<Transfer>> queued_;
  std::vector<std::unique_ptr<Running>> running_;
};

CurlTransport::CurlTransport(int max_parallel) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  worker_ = std::make_unique<Worker>(max_parallel);
  // Started last, since the thread uses the worker through a raw pointer.
  thread_ = std::thread([worker = worker_.get()] { worker->run(); });
}

CurlTransport::~CurlTransport() {
  worker_->post_stop();
  // The worker object may only be destroyed once its loop has returned, and curl's global state
  // only after the worker's handles are gone.
  thread_.join();
  worker_.reset();
  curl_global_cleanup();
}

void CurlTransport::start(std::shared_ptr<Transfer> transfer) { worker_->post_start(std::move(transfer)); }

void CurlTransport::cancel(const std::shared_ptr<Transfer>& transfer) { worker_->post_cancel(transfer); }

}  // namespace engine::web
