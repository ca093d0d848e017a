/*
 * Runs the web client over curl against loopback servers, covering plain HTTP, TLS checks,
 * redirects, failures and cancellation. Each test creates requests, then alternates between
 * waiting for network activity and stepping one engine frame until a condition holds. Results are
 * checked on both sides: what the request reports, and what the server counted or saw abandoned.
 * The HTTP tests get a fresh server each, while the TLS tests start their own with certificates
 * shared by the suite.
 */
#include "engine/web/curl_transport.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <optional>

#include "engine/app/application_facts.hpp"
#include "engine/core/engine.hpp"
#include "engine/web/web_client.hpp"
#include "support/loopback_server.hpp"
#include "support/temp_folder.hpp"

namespace engine::web {
namespace {

using namespace std::chrono_literals;
using test_support::LoopbackServer;

// Frames are pumped by hand; between frames the test blocks on the
// transfers' change signal, so no frame loop spins while the network works.
constexpr int kFrameCap = 2000;
// The longest single wait; with 2000 frames a stuck request gives up after roughly 40 seconds.
constexpr auto kActivityWait = 20ms;

class CurlTransportTest : public ::testing::Test {
 protected:
  // The client refuses requests while the network is marked unreachable, so a reachable one is set
  // up front.
  CurlTransportTest() { facts.set_internet_reachability(InternetReachability::ViaLocalAreaNetwork); }

  void frame() { engine.step(1.0 / 60); }
  // The predicate is evaluated before each wait and once more for the return value, so one with
  // side effects runs again after it has first returned true.
  bool run_until(const std::function<bool()>& predicate) {
    for (int i = 0; i < kFrameCap && !predicate(); ++i) {
      // Waiting comes before the frame so that whatever arrived during the wait is handled by the
      // step that follows.
      client.wait_for_activity(kActivityWait);
      frame();
    }
    return predicate();
  }
  bool run_until_done(const WebRequest& request) {
    return run_until([&] { return request.is_done(); });
  }

  // The client is declared last because it is built from the three members above it, and it is
  // destroyed before them.
  Engine engine;
  ApplicationFacts facts;
  CurlTransport transport;
  WebClient client{engine, transport, facts};
};

class CurlTransportHttpTest : public CurlTransportTest {
 protected:
  // As a member of the derived class, the server is destroyed before the client and transport in
  // the base.
  LoopbackServer server;
};

TEST_F(CurlTransportHttpTest, SendsTheCallersUserAgentAndReadsBodyAndLength) {
  // The server answers with the value of the named header, so the response text shows what was
  // actually sent.
  const auto echo = client.get(server.url("/echo-header/User-Agent"), {.headers = {{"User-Agent", "Kitchen/2.5"}}});
  server.serve_file("english.locale", std::string(3000, 'b'));
  const auto file = client.get(server.url("/files/english.locale"));
  ASSERT_TRUE(run_until_done(*echo));
  ASSERT_TRUE(run_until_done(*file));
  EXPECT_EQ(echo->result(), WebResult::Success);
  EXPECT_EQ(echo->text(), "Kitchen/2.5");
  EXPECT_EQ(file->result(), WebResult::Success) << file->error();
  EXPECT_EQ(file->response_code(), 200);
  EXPECT_EQ(file->response_header("content-length"), "3000");
  EXPECT_EQ(file->body().size(), 3000u);
  EXPECT_EQ(file->downloaded_bytes(), 3000u);
  EXPECT_EQ(file->download_progress(), 1.f);
}

TEST_F(CurlTransportHttpTest, StatusAndConnectionFailures) {
  const auto missing = client.get(server.url("/status/404"));
  // Starting a server and stopping it again yields a port that was free a moment ago, with nobody
  // listening on it.
  LoopbackServer closed;
  const int unused_port = closed.port();
  closed.stop();
  const auto refused = client.get(fmt::format("http://127.0.0.1:{}/x", unused_port));
  ASSERT_TRUE(run_until_done(*missing));
  ASSERT_TRUE(run_until_done(*refused));
  EXPECT_EQ(missing->result(), WebResult::ProtocolError);
  EXPECT_EQ(missing->response_code(), 404);
  // For an HTTP failure the error is the status line, and the body stays readable.
  EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(missing->text(), "status 404");
  EXPECT_EQ(refused->result(), WebResult::ConnectionError);
  // No response was received at all, so there is no status to report and the code stays 0.
  EXPECT_EQ(refused->response_code(), 0);
  EXPECT_FALSE(refused->error().empty());
}

TEST_F(CurlTransportHttpTest, ProgressRisesWhileTheBodyDrips) {
  const auto request = client.get(server.url("/drip/1024"));
  std::vector<float> seen;
  ASSERT_TRUE(run_until([&] {
    // Since the predicate runs once more after completion, the last recorded value is the final
    // progress.
    seen.push_back(request->download_progress());
    return request->is_done();
  }));
  EXPECT_EQ(request->result(), WebResult::Success) << request->error();
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // A value strictly between 0 and 1 rules out progress that jumps from start to finish.
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 1; }));
  EXPECT_EQ(seen.back(), 1.f);
}

TEST_F(CurlTransportHttpTest, StalledTruncatedAndOversizedBodiesFail) {
  // Headers only: curl averages the speed over a few seconds, so a stall
  // right after a burst of bytes would take that much longer to notice.
  const auto stalled = client.get(server.url("/stall/0"), {.no_progress_timeout_seconds = 1});
  // The server announces 200 bytes and closes after 100, which is where the numbers in the
  // expected error come from.
  const auto truncated = client.get(server.url("/truncate/100"));
  server.serve_file("big", std::string(5000, 'b'));
  // The file's 5000 bytes exceed the cap of 4096, so the transfer is cut off as an error instead
  // of returning a shortened body.
  const auto oversized = client.get(server.url("/files/big"), {.body_cap = 4096});
  for (const auto* request : {&stalled, &truncated, &oversized}) {
    ASSERT_TRUE(run_until_done(**request));
    EXPECT_EQ((*request)->result(), WebResult::ConnectionError) << (*request)->url();
    // The headers had arrived before each failure, so the status remains 200 even though the
    // result is an error.
    EXPECT_EQ((*request)->response_code(), 200);
    EXPECT_LT((*request)->download_progress(), 1.f);
  }
  EXPECT_EQ(stalled->downloaded_bytes(), 0u);
  EXPECT_NE(truncated->error().find("100 of 200"), std::string::npos) << truncated->error();
  EXPECT_NE(oversized->error().find("limit"), std::string::npos) << oversized->error();
}

TEST_F(CurlTransportHttpTest, AbortAndDroppingTheHandleCloseTheConnection) {
  // Ten million dripped bytes keep both transfers running long after the test has finished with
  // them.
  auto aborted = client.get(server.url("/drip/10000000"));
  auto dropped = client.get(server.url("/drip/10000000"));
  int calls = 0;
  dropped->on_completed([&](AsyncOp&) { ++calls; });
  // Both bodies must have begun to arrive, so that the server has two open connections to lose.
  ASSERT_TRUE(run_until([&] { return aborted->downloaded_bytes() > 0 && dropped->downloaded_bytes() > 0; }));
  aborted->abort();
  // Dropping the handle cancels the transfer without calling back, while the aborted request still
  // reports its outcome after the next frame.
  dropped.reset();
  frame();
  EXPECT_EQ(aborted->result(), WebResult::ConnectionError);
  EXPECT_EQ(aborted->error(), "Request aborted");
  // The server notices a closed connection in its own time, hence a wait of up to five seconds for
  // both.
  EXPECT_TRUE(server.wait_for_abandoned(2, 5s));
  engine.step_frames(3, 1.0 / 60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client.live_count(), 0u);
}

TEST_F(CurlTransportHttpTest, UnreachableNetworkNeverContactsTheServer) {
  facts.set_internet_reachability(InternetReachability::NotReachable);
  const auto request = client.get(server.url("/status/200"));
  frame();
  EXPECT_EQ(request->result(), WebResult::ConnectionError);
  EXPECT_EQ(request->error(), "Network not reachable");
  EXPECT_EQ(server.request_count("/status/200"), 0);
}

class CurlTransportTlsTest : public CurlTransportTest {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<test_support::TempFolder>();
    local_ = test_support::make_test_certificate(folder_->path(), "local", "localhost", "DNS:localhost,IP:127.0.0.1");
    // This certificate names a host other than the loopback address, so the name check fails even
    // when the certificate itself is accepted as authority.
    other_ = test_support::make_test_certificate(folder_->path(), "other", "other.invalid", "DNS:other.invalid");
  }
  static void TearDownTestSuite() { folder_.reset(); }

  static inline std::unique_ptr<test_support::TempFolder> folder_;
  static inline test_support::TestCertificate local_;
  static inline test_support::TestCertificate other_;
};

TEST_F(CurlTransportTlsTest, TrustsOnlyTheGivenCaForTheRightHost) {
  LoopbackServer server(local_);
  LoopbackServer other_host(other_);
  const auto trusted = client.get(server.url("/status/200"), {.ca_file = local_.certificate_file});
  // Without a ca_file the check falls back to the system's authorities, which do not include the
  // generated certificate.
  const auto system_store = client.get(server.url("/status/200"));
  const auto wrong_host = client.get(other_host.url("/status/200"), {.ca_file = other_.certificate_file});
  for (const auto* request : {&trusted, &system_store, &wrong_host}) ASSERT_TRUE(run_until_done(**request));
  EXPECT_EQ(trusted->result(), WebResult::Success) << trusted->error();
  EXPECT_EQ(trusted->text(), "status 200");
  for (const auto* failed : {&system_store, &wrong_host}) {
    EXPECT_EQ((*failed)->result(), WebResult::ConnectionError);
    // The handshake fails before any HTTP exchange, so no status exists; the count below confirms
    // that one request alone reached the server.
    EXPECT_EQ((*failed)->response_code(), 0);
    EXPECT_NE((*failed)->error().find("certificate"), std::string::npos) << (*failed)->error();
  }
  EXPECT_EQ(server.request_count("/status/200"), 1);
}

TEST_F(CurlTransportTlsTest, RedirectsAreFollowedExceptFromHttpsToHttp) {
  LoopbackServer secure(local_);
  LoopbackServer plain;
  const WebRequestOptions trusted{.ca_file = local_.certificate_file};
  const auto https_to_https = client.get(secure.url("/redirect?to=" + secure.url("/files/a")), trusted);
  const auto http_to_http = client.get(plain.url("/redirect?to=" + plain.url("/files/a")));
  // The redirect itself is served over HTTPS with a valid certificate, so what ends this request
  // is the step down to HTTP.
  const auto https_to_http = client.get(secure.url("/redirect?to=" + plain.url("/files/b")), trusted);
  secure.serve_file("a", "secure a");
  plain.serve_file("a", "plain a");
  plain.serve_file("b", "plain b");
  for (const auto* request : {&https_to_https, &http_to_http, &https_to_http}) ASSERT_TRUE(run_until_done(**request));
  EXPECT_EQ(https_to_https->result(), WebResult::Success) << https_to_https->error();
  EXPECT_EQ(https_to_https->text(), "secure a");
  EXPECT_EQ(http_to_http->result(), WebResult::Success) << http_to_http->error();
  EXPECT_EQ(http_to_http->text(), "plain a");
  EXPECT_NE(https_to_http->result(), WebResult::Success);
  EXPECT_NE(https_to_http->text(), "plain b");
  // Both redirects were answered by the HTTPS server, which shows that the refusal happens when
  // the target is followed and not earlier.
  EXPECT_EQ(secure.request_count("/redirect"), 2);
  EXPECT_EQ(plain.request_count("/files/b"), 0) << "the insecure target is never contacted";
}

}  // namespace
}  // namespace engine::web
