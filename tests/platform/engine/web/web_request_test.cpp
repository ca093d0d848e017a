/*
 * Drives web requests through a client backed by a fake transport and checks what a caller can see
 * of them after each engine step. A test scripts the reply for the URL, starts a request with get,
 * then steps the engine; the request's state changes in that step and not at the call. The fixture
 * shares one engine, one set of application facts, one transport and one client within a test, so
 * reachability and transfer counters carry over between the requests of that test. Time moves in
 * fixed frames, which makes byte rates and timeouts exact numbers of steps.
 */
#include "engine/web/web_request.hpp"

#include <gtest/gtest.h>

#include "engine/app/application_facts.hpp"
#include "engine/core/engine.hpp"
#include "engine/web/fake_transport.hpp"
#include "engine/web/web_client.hpp"

namespace engine::web {
namespace {

// The cap bounds the waiting loops at 1000 frames of 0.1 s, or 100 s of engine time, so a request
// that never ends fails its test and does not hang it.
constexpr double kFrame = 0.1;
constexpr int kFrameCap = 1000;
const std::string kUrl = "https://cdn.test/bundles/english.locale";

class WebRequestTest : public ::testing::Test {
 protected:
  // Reachability has to be set before the first get, because a request started while the network
  // is unreachable ends with an error and does not reach the transport.
  WebRequestTest() {
    facts.set_internet_reachability(InternetReachability::ViaLocalAreaNetwork);
    engine.time().set_time_scale(0);  // requests run on unscaled time
  }

  // May be called again for the same URL: the next get is answered by the latest response, which
  // the table of endings relies on.
  void respond(FakeResponse response) { transport.respond(kUrl, std::move(response)); }
  void frame() { engine.step(kFrame); }
  // Returns whether the request finished, so callers can assert on it before reading a result. A
  // request that is already done costs no frame.
  bool run_until_done(const WebRequest& request) {
    for (int i = 0; i < kFrameCap && !request.is_done(); ++i) frame();
    return request.is_done();
  }

  Engine engine;
  ApplicationFacts facts;
  FakeTransport transport;
  // Declared last because it is built from the three members above; it is also destroyed before
  // them.
  WebClient client{engine, transport, facts};
};

TEST_F(WebRequestTest, CompletesAtTheNextPublicationWithBodyHeadersAndOneHandlerCall) {
  respond({.headers = {{"X-Version", "7"}}, .body = "hello"});
  const auto request = client.get(kUrl, {.headers = {{"User-Agent", "Kitchen/1.0"}}});
  int calls = 0;
  request->on_completed([&](AsyncOp& op) {
    ++calls;
    EXPECT_TRUE(op.is_done());
  });
  // The transfer has already started on the transport here, yet the request reports nothing until
  // a step publishes it.
  EXPECT_FALSE(request->is_done());
  EXPECT_EQ(request->result(), WebResult::InProgress);
  ASSERT_EQ(transport.started().size(), 1u);
  // The header was set as User-Agent and is found as user-agent: the lookup ignores case.
  EXPECT_EQ(find_header(transport.started()[0]->options().headers, "user-agent"), "Kitchen/1.0");

  frame();
  EXPECT_TRUE(request->is_done());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(request->result(), WebResult::Success);
  EXPECT_EQ(request->response_code(), 200);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), "hello");
  EXPECT_EQ(request->response_header("x-VERSION"), "7");
  // The script names only X-Version; the fake adds the length itself from the five bytes of the
  // body.
  EXPECT_EQ(request->response_header("content-length"), "5");
  EXPECT_FALSE(request->response_header("Missing"));
  EXPECT_EQ(request->downloaded_bytes(), 5u);
  EXPECT_EQ(request->download_progress(), 1.f);
  // A second step after completion catches a handler that would be called once per frame.
  frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, HeadersAndProgressArriveWhileTheBodyIsDownloading) {
  respond({.body = std::string(100, 'x'), .bytes_per_second = 100});  // 10 bytes a frame
  const auto request = client.get(kUrl);
  frame();
  EXPECT_EQ(request->response_header("Content-Length"), "100");
  // The status code is readable as soon as the headers are in, long before the result leaves
  // InProgress.
  EXPECT_EQ(request->response_code(), 200);
  float last = request->download_progress();
  int frames = 1;
  // The count starts at 1 for the frame already stepped. At 10 bytes a frame the 100 bytes need
  // about ten frames, so the final check for more than five proves that the body came in pieces.
  while (!request->is_done() && frames++ < kFrameCap) {
    frame();
    EXPECT_GE(request->download_progress(), last);
    last = request->download_progress();
    // Full progress is reserved for a finished request, so a progress bar cannot show 100% early.
    if (!request->is_done()) {
      EXPECT_LT(last, 1.f);
    }
  }
  EXPECT_EQ(request->result(), WebResult::Success);
  EXPECT_EQ(last, 1.f);
  EXPECT_GT(frames, 5);
}

TEST_F(WebRequestTest, ProgressWithoutContentLengthIsZeroUntilSuccess) {
  respond({.body = std::string(100, 'x'), .send_content_length = false, .bytes_per_second = 100});
  const auto request = client.get(kUrl);
  frame();
  frame();
  // Bytes are counted without a known length, but no fraction can be formed from them, so progress
  // stays at 0 and jumps to 1 on success.
  EXPECT_GT(request->downloaded_bytes(), 0u);
  EXPECT_EQ(request->download_progress(), 0.f);
  ASSERT_TRUE(run_until_done(*request));
  EXPECT_EQ(request->result(), WebResult::Success);
  EXPECT_EQ(request->download_progress(), 1.f);
}

TEST_F(WebRequestTest, EndingsAndTheirResults) {
  struct Case {
    const char* name;
    FakeResponse response;
    WebRequestOptions options;
    WebResult result;
    int code;
    std::string error_part;
  };
  // A connection error can still carry code 200, since the headers arrived before the body failed;
  // only the refused connection has code 0. The slow case needs 5 s for 50 bytes at 10 bytes a
  // second against a limit of 1 s. The cap is inclusive: 50 bytes pass a cap of 50 and fail a cap
  // of 49.
  const Case cases[] = {
      {"not found", {.status = 404, .body = "missing"}, {}, WebResult::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
      {"server error", {.status = 503}, {}, WebResult::ProtocolError, 503, "HTTP/1.1 503 Service Unavailable"},
      {"refused", {.connection_error = "Couldn't connect to server"}, {}, WebResult::ConnectionError, 0, "connect"},
      {"truncated", {.body = std::string(50, 'x'), .truncate_after = 20}, {}, WebResult::ConnectionError, 200,
       "20 of 50 bytes"},
      {"stalled", {.body = std::string(50, 'x'), .stall_after = 10}, {.no_progress_timeout_seconds = 1},
       WebResult::ConnectionError, 200, "No data"},
      {"too slow in total", {.body = std::string(50, 'x'), .bytes_per_second = 10}, {.total_timeout_seconds = 1},
       WebResult::ConnectionError, 200, "longer than"},
      {"over the cap", {.body = std::string(50, 'x')}, {.body_cap = 49}, WebResult::ConnectionError, 200, "limit"},
      {"at the cap", {.body = std::string(50, 'x')}, {.body_cap = 50}, WebResult::Success, 200, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    respond(c.response);
    const auto request = client.get(kUrl, c.options);
    ASSERT_TRUE(run_until_done(*request));
    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->response_code(), c.code);
    EXPECT_NE(request->error().find(c.error_part), std::string::npos) << request->error();
    // A protocol error is a complete reply, so the server's body stays readable, such as "missing"
    // for the 404.
    if (c.result == WebResult::ProtocolError) {
      EXPECT_EQ(request->text(), c.response.body);
    }
    if (c.result == WebResult::ConnectionError) {
      EXPECT_LT(request->download_progress(), 1.f);
    }
  }
}

TEST_F(WebRequestTest, AbortEndsAtTheNextPublicationAndCancelsTheTransfer) {
  respond({.body = std::string(100, 'x'), .bytes_per_second = 100});
  const auto request = client.get(kUrl);
  frame();
  // Abort only asks for the end. The result changes in the next step, like any other ending, so
  // code running later in the same frame still sees InProgress.
  request->abort();
  EXPECT_FALSE(request->is_done());
  EXPECT_EQ(request->result(), WebResult::InProgress);
  frame();
  EXPECT_TRUE(request->is_done());
  EXPECT_EQ(request->result(), WebResult::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");
  EXPECT_EQ(transport.active_count(), 0u);
  EXPECT_EQ(transport.cancel_count(), 1);
}

TEST_F(WebRequestTest, DisposedOrDroppedRequestsCallNothingAndFreeTheTransfer) {
  respond({.body = std::string(100, 'x'), .bytes_per_second = 100});
  int calls = 0;
  const auto disposed = client.get(kUrl);
  disposed->on_completed([&](AsyncOp&) { ++calls; });
  auto dropped = client.get(kUrl);
  dropped->on_completed([&](AsyncOp&) { ++calls; });
  frame();
  disposed->dispose();
  // Releases the only reference the test holds, which must free the transfer just as dispose does.
  dropped.reset();
  // Twenty frames are 2 s, twice what 100 bytes need at this rate, so both handlers would have run
  // by now had the transfers survived.
  engine.step_frames(20, kFrame);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(disposed->is_done());
  EXPECT_TRUE(disposed->body().empty());
  EXPECT_EQ(transport.active_count(), 0u);
  EXPECT_EQ(transport.cancel_count(), 2);
  EXPECT_EQ(client.live_count(), 0u);
}

// Reachability is checked when a request starts: the one already running finishes although the
// network goes away after it. The ftp request is also started offline but reports its URL, so the
// scheme check wins over the reachability check.
TEST_F(WebRequestTest, RefusedRequestsEndAtTheNextPublicationWithoutTheNetwork) {
  respond({.body = "x"});
  const auto running = client.get(kUrl, {});
  facts.set_internet_reachability(InternetReachability::NotReachable);
  const auto offline = client.get(kUrl);
  const auto unsupported = client.get("ftp://cdn.test/english.locale");
  EXPECT_FALSE(offline->is_done());
  EXPECT_FALSE(unsupported->is_done());
  frame();
  EXPECT_EQ(offline->result(), WebResult::ConnectionError);
  EXPECT_EQ(offline->error(), "Network not reachable");
  EXPECT_EQ(offline->response_code(), 0);
  EXPECT_EQ(unsupported->result(), WebResult::ConnectionError);
  EXPECT_EQ(unsupported->error(), "Unsupported URL");
  EXPECT_EQ(running->result(), WebResult::Success);
  // One request on the transport, the running one; the two refused requests did not get that far.
  EXPECT_EQ(transport.request_count(kUrl), 1);
}

TEST_F(WebRequestTest, EveryReaderInAFrameSeesTheSameValues) {
  respond({.body = std::string(100, 'x'), .bytes_per_second = 100});
  const auto first = client.get(kUrl);
  const auto second = client.get(kUrl);
  // A handler of the first request starts a third: it waits for the next publication.
  std::shared_ptr<WebRequest> third;
  bool second_done_seen = false;
  first->on_completed([&](AsyncOp&) {
    // Reads the second request from inside the first one's handler. Success here means that
    // results are published for both requests before handlers run, whatever the order of the
    // handlers.
    second_done_seen = second->result() == WebResult::Success;
    third = client.get(kUrl);
  });
  ASSERT_TRUE(run_until_done(*first));
  EXPECT_TRUE(second_done_seen);
  ASSERT_TRUE(third);
  // The loop above stopped in the frame that ran the handler, so the third request has not yet
  // seen a step of its own.
  EXPECT_FALSE(third->is_done());
  EXPECT_TRUE(run_until_done(*third));
}

}  // namespace
}  // namespace engine::web
