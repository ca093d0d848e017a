/*
 * Runs a cpp-httplib server on a background thread and gives tests replies that are whole,
 * stalled, cut short or slow. The constructors choose plain or TLS, then start() registers the
 * routes, binds a free port and returns once the server is accepting. Handlers run on the server's
 * threads and share files, counters and the stop flag with the test's thread under one mutex. One
 * condition variable wakes both handlers that wait for the stop and tests that wait for abandoned
 * drips.
 */
#include "support/loopback_server.hpp"

#include <httplib.h>
#include <pthread.h>

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace test_support {
namespace {

constexpr std::size_t kStallLength = std::size_t{1} << 20;
// The drip's pace: 640 bytes go out as ten chunks with a wait before each, so they take at least
// 50 ms.
constexpr std::size_t kDripChunk = 64;
constexpr auto kDripInterval = std::chrono::milliseconds(5);

// The routes that use this capture only digits, so stoul can fail only on a number too large for
// its type, and then it throws.
std::size_t number_in(const httplib::Request& request) { return std::stoul(request.matches[1].str()); }

}  // namespace

// The mutex guards stopping, abandoned, files and counts. The route lambdas keep a pointer to this
// object, so it must stay at one address and outlive the server thread.
struct LoopbackServer::State {
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int port = 0;
  std::string scheme;

  mutable std::mutex mutex;
  std::condition_variable changed;
  bool stopping = false;
  int abandoned = 0;
  std::map<std::string, std::string, std::less<>> files;
  std::map<std::string, int, std::less<>> counts;

  // Waits out `interval` unless the server stops first; true when stopping.
  bool wait_or_stop(std::chrono::milliseconds interval) {
    // The result is the predicate's value, so a call made after stopping was set returns true at
    // once, and a plain time-out returns false.
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, interval, [&] { return stopping; });
  }

  void add_routes();
  void start();
};

void LoopbackServer::State::add_routes() {
  // This runs before a route is chosen, so requests that end in 404 are counted too. The path
  // excludes the query: /redirect?to=x counts under /redirect. Unhandled lets the normal routing
  // go on.
  server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    const std::lock_guard lock(mutex);
    ++counts[request.path];
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server->Get("/files/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    const auto found = files.find(request.matches[1].str());
    if (found == files.end()) {
      response.status = 404;
      response.set_content("no such file", "text/plain");
    } else {
      // The body is copied into the response under the lock, so a later serve_file cannot change a
      // reply already being sent.
      response.set_content(found->second, "application/octet-stream");
    }
  });
  server->Get("/status/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
    response.status = static_cast<int>(number_in(request));
    response.set_content("status " + request.matches[1].str(), "text/plain");
  });
  server->Get("/redirect", [](const httplib::Request& request, httplib::Response& response) {
    response.set_redirect(request.get_param_value("to"), 302);
  });
  server->Get("/echo-header/(.+)", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_header_value(request.matches[1].str().c_str()), "text/plain");
  });
  server->Get("/stall/(\\d+)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::size_t sent = number_in(request);
    response.set_content_provider(kStallLength, "application/octet-stream",
                                  [this, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    // The first call sends the n bytes; the next comes at offset n
                                    // and waits for the stop, for a minute at most. With n at 0
                                    // the first call waits straight away, as an empty write would
                                    // not move the offset on.
                                    if (offset == 0 && sent > 0) return sink.write(std::string(sent, 's').data(), sent);
                                    wait_or_stop(std::chrono::minutes(1));
                                    return false;
                                  });
  });
  server->Get("/truncate/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
    const std::size_t sent = number_in(request);
    // For n = 10 the header announces 20 bytes; the call at offset 0 sends 10, and the one at
    // offset 10 returns false, which ends the reply early.
    response.set_content_provider(2 * sent, "application/octet-stream",
                                  [sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    return offset == 0 && sink.write(std::string(sent, 't').data(), sent);
                                  });
  });
  server->Get("/drip/(\\d+)", [this](const httplib::Request& request, httplib::Response& response) {
    response.set_content_provider(
        number_in(request), "application/octet-stream",
        [this](std::size_t, std::size_t length, httplib::DataSink& sink) {
          if (wait_or_stop(kDripInterval)) return false;
          // Here length is what remains of the body, so a drip of 100 bytes goes out as 64 and
          // then 36.
          const std::size_t chunk = std::min(length, kDripChunk);
          return sink.write(std::string(chunk, 'd').data(), chunk);
        },
        [this](bool success) {
          if (success) return;
          {
            const std::lock_guard lock(mutex);
            ++abandoned;
          }
          // The lock is released first, so a woken waiter can take it at once. All are notified
          // because handlers and tests wait on the same variable for different things.
          changed.notify_all();
        });
  });
}

void LoopbackServer::State::start() {
  // One request per connection, so stopping never waits for idle clients.
  server->set_keep_alive_max_count(1);
  add_routes();
  // Binding happens before the thread starts, so the port is known to the caller and url() is
  // right as soon as the constructor returns.
  port = server->bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("loopback server: bind failed");
  thread = std::thread([this] {
    // A client that goes away must not kill the test process: writes to its
    // socket fail with EPIPE instead. The server's worker threads inherit this.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    server->listen_after_bind();
  });
  // stop() only reaches a server that has entered its accept loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!server->is_running()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("loopback server: did not start");
    std::this_thread::yield();
  }
}

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  state_->server = std::make_unique<httplib::Server>();
  state_->scheme = "http";
  state_->start();
}

LoopbackServer::LoopbackServer(const TestCertificate& certificate) : state_(std::make_unique<State>()) {
  state_->server =
      std::make_unique<httplib::SSLServer>(certificate.certificate_file.c_str(), certificate.key_file.c_str());
  // An unreadable certificate or key leaves the server invalid, so this is checked before any
  // thread is started.
  if (!state_->server->is_valid()) throw std::runtime_error("loopback server: bad certificate");
  state_->scheme = "https";
  state_->start();
}

LoopbackServer::~LoopbackServer() { stop(); }

int LoopbackServer::port() const { return state_->port; }

std::string LoopbackServer::url(std::string_view path) const {
  return state_->scheme + "://127.0.0.1:" + std::to_string(state_->port) + std::string(path);
}

void LoopbackServer::serve_file(const std::string& name, std::string body) {
  const std::lock_guard lock(state_->mutex);
  state_->files[name] = std::move(body);
}

int LoopbackServer::request_count(std::string_view path) const {
  const std::lock_guard lock(state_->mutex);
  // The map's transparent comparison takes the string_view as it is, and find adds no entry for a
  // path never requested.
  const auto found = state_->counts.find(path);
  return found == state_->counts.end() ? 0 : found->second;
}

bool LoopbackServer::wait_for_abandoned(int count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(state_->mutex);
  // The count runs from the server's start, so drips abandoned before this call count and may
  // satisfy it immediately.
  return state_->changed.wait_for(lock, timeout, [&] { return state_->abandoned >= count; });
}

void LoopbackServer::stop() {
  // After the first stop the thread is no longer joinable, so a second call, such as the
  // destructor's after an explicit stop, does nothing.
  if (!state_->thread.joinable()) return;
  {
    const std::lock_guard lock(state_->mutex);
    // The flag is set and announced before the join, because a stalled handler would otherwise
    // hold its worker, and the join with it, for up to a minute. Setting it under the mutex keeps
    // a handler from missing the wake-up between its check and its sleep.
    state_->stopping = true;
  }
  state_->changed.notify_all();
  state_->server->stop();
  state_->thread.join();
}

}  // namespace test_support
