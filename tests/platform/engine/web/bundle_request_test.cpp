/*
 * Drives the bundle client through a hand-stepped engine, first over a scripted transport and then
 * over curl against a loopback HTTPS server. A test asks for a bundle by address and version,
 * steps frames until the request is done, then compares the request's outcome with the files left
 * in the cache folder. Entries are keyed by the last path segment plus the version, so two hosts
 * can share one. A request makes its progress inside engine steps, which is why callbacks can
 * still be attached after the request has been created.
 */
#include "engine/web/bundle_request.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/app/application_facts.hpp"
#include "engine/bundle/bundle.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/web/bundle_client.hpp"
#include "engine/web/curl_transport.hpp"
#include "engine/web/fake_transport.hpp"
#include "support/bundle_fixtures.hpp"
#include "support/loopback_server.hpp"
#include "support/temp_folder.hpp"

namespace engine::web {
namespace {

using namespace std::chrono_literals;

// Simulated seconds per step, so a body throttled to last two seconds spreads over about twenty
// frames.
constexpr double kFrame = 0.1;
// Bounds the loop so that a request which never ends fails its test instead of hanging it; 2000
// steps of 0.1 are 200 simulated seconds.
constexpr int kFrameCap = 2000;
// The query must not reach the cache key: this address is filed under english.locale.
const std::string kUrl = "https://cdn.test/bundles/english.locale?v=3";
// Any nonzero value would do here, but a zero version would bypass the cache.
constexpr Hash128 kVersion{0xa, 0xb, 0xc, 0xd};

// Copies by iterator range, so zero bytes inside the bundle survive the change to a string.
std::string as_text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A frame loop over a web client, a download cache in a temporary folder and
// the bundle client; the transport is the subclass's.
class BundleClientHarness {
 protected:
  explicit BundleClientHarness(Transport& transport) : web(engine, transport, facts) {
    facts.set_internet_reachability(InternetReachability::ViaLocalAreaNetwork);
    // Scaled time stands still for the whole test, so a download that finishes cannot have
    // depended on it.
    engine.time().set_time_scale(0);
  }

  // Calls between before each step, so it sees the state the previous step left. The return value
  // is false when the cap ran out, which lets callers wrap the call in ASSERT_TRUE.
  bool run_until_done(const BundleRequest& request, const std::function<void()>& between = [] {}) {
    for (int i = 0; i < kFrameCap && !request.is_done(); ++i) {
      between();
      engine.step(kFrame);
    }
    return request.is_done();
  }

  // Declaration order matters from here down: web is built from engine and facts, cache from
  // folder, and bundles from engine, web and cache. Destruction runs in reverse, so bundles goes
  // before what it was built from.
  LogCapture log;
  Engine engine;
  ApplicationFacts facts;
  test_support::TempFolder folder;
  WebClient web;
  DownloadCache cache{folder / "BundleCache"};
  BundleClient bundles{engine, web, cache};
};

// Keeps the transport in a base class because bases are built before members. The fixture lists
// this base ahead of the harness, so the transport exists when the harness constructor receives it
// and outlives the web client.
class FakeTransportHolder {
 protected:
  FakeTransport transport;
};

class BundleRequestTest : public ::testing::Test, protected FakeTransportHolder, protected BundleClientHarness {
 protected:
  BundleRequestTest() : BundleClientHarness(transport) {}

  std::vector<std::uint8_t> file = test_support::sample_bundle();
};

TEST_F(BundleRequestTest, AMissDownloadsAndCachesThenAHitNeedsNoNetwork) {
  transport.respond(kUrl, {.headers = {{"ETag", "x"}}, .body = as_text(file)});
  const auto first = bundles.get(kUrl, kVersion);
  EXPECT_FALSE(first->is_done());
  ASSERT_TRUE(run_until_done(*first));
  EXPECT_EQ(first->result(), WebResult::Success) << first->error();
  EXPECT_FALSE(first->served_from_cache());
  EXPECT_EQ(first->response_code(), 200);
  // The header was sent as ETag, so this also shows that lookup ignores case.
  EXPECT_EQ(first->response_header("etag"), "x");
  EXPECT_EQ(first->download_progress(), 1.f);
  ASSERT_TRUE(first->bundle());
  EXPECT_EQ(first->bundle()->name(), "english.locale");
  EXPECT_TRUE(cache.is_cached("english.locale", kVersion));
  // Comparing the whole listing checks two things at once: the entry is named after the version in
  // hex, and the temporary part file is gone.
  EXPECT_EQ(fs::list_files(folder / "BundleCache/english.locale"), std::vector<std::string>{kVersion.to_hex() + ".bundle"})
      << "no part left";

  // With no network and another host in the address, the second request can succeed only from the
  // stored entry.
  facts.set_internet_reachability(InternetReachability::NotReachable);
  int calls = 0;
  const auto second = bundles.get("https://mirror.test/other/root/english.locale", kVersion);
  second->on_completed([&](AsyncOp&) { ++calls; });
  // Even a hit waits for a step before it completes, which leaves time to attach the callback.
  EXPECT_FALSE(second->is_done());
  engine.step(kFrame);
  ASSERT_TRUE(second->is_done());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(second->served_from_cache());
  EXPECT_EQ(second->result(), WebResult::Success);
  // A hit reports 200 although no response arrived; the missing ETag below shows that headers are
  // not kept with the entry.
  EXPECT_EQ(second->response_code(), 200);
  EXPECT_EQ(second->download_progress(), 1.f);
  EXPECT_FALSE(second->response_header("ETag"));
  ASSERT_TRUE(second->bundle());
  EXPECT_TRUE(second->bundle()->load_asset<AudioClip>("qz-1"));
  EXPECT_EQ(transport.started().size(), 1u);
}

// Transfer result and bundle are separate answers. A short body and an HTML page both end in
// Success with a null bundle, so callers have to check bundle() as well as result().
TEST_F(BundleRequestTest, EndingsOfADownload) {
  struct Case {
    const char* label;
    FakeResponse response;
    Hash128 version;
    WebResult result;
    bool has_bundle;
    bool cached;
    float progress;
  };
  const std::string body = as_text(file);
  const Case cases[] = {
      {"valid", {.body = body}, kVersion, WebResult::Success, true, true, 1},
      {"short of Content-Length", {.body = body, .truncate_after = body.size() / 2}, kVersion, WebResult::Success,
       false, false, 0.5f},
      {"not a bundle", {.body = "<html>captive portal</html>"}, kVersion, WebResult::Success, false, false, 1},
      {"not found", {.status = 404, .body = "missing"}, kVersion, WebResult::ProtocolError, false, false, 1},
      {"refused", {.connection_error = "Couldn't connect to server"}, kVersion, WebResult::ConnectionError, false,
       false, 0},
      {"zero version bypasses the cache", {.body = body}, Hash128{}, WebResult::Success, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one address, and most share one version, so the entry stored by the first
    // would otherwise answer the later ones.
    cache.clear_all();
    transport.respond(kUrl, c.response);
    const auto request = bundles.get(kUrl, c.version);
    ASSERT_TRUE(run_until_done(*request));
    EXPECT_EQ(request->result(), c.result) << request->error();
    EXPECT_EQ(request->bundle() != nullptr, c.has_bundle);
    EXPECT_EQ(cache.is_cached(kUrl, c.version), c.cached);
    // The tolerance covers an odd body size, where half the length is rounded down and progress
    // falls just under 0.5.
    EXPECT_NEAR(request->download_progress(), c.progress, 0.01);
    const auto parts = fs::list_files(folder / "BundleCache/english.locale");
    // The listing is empty-handed when the folder does not exist, which counts as zero files. A
    // leftover part file would raise the count and fail the case.
    EXPECT_EQ(parts ? parts->size() : 0u, c.cached ? 1u : 0u);
  }
}

TEST_F(BundleRequestTest, ADownloadStreamsIntoThePartFileAsBytesArrive) {
  const double seconds = 2.0;
  // Size divided by two seconds gives a rate at which each 0.1 step brings about a twentieth of
  // the file.
  transport.respond(kUrl, {.body = as_text(file), .bytes_per_second = static_cast<double>(file.size()) / seconds});
  const auto request = bundles.get(kUrl, kVersion);
  const std::string part = *cache.entry_path(kUrl, kVersion) + ".part";
  std::vector<std::size_t> part_sizes;
  ASSERT_TRUE(run_until_done(*request, [&] {
    // A part that is missing or still empty is skipped, so the first recorded size belongs to
    // bytes that really arrived.
    if (const auto bytes = fs::read_bytes(part); bytes && !bytes->empty()) {
      part_sizes.push_back(bytes->size());
      EXPECT_EQ(bytes->size(), request->downloaded_bytes()) << "every received byte is on disk";
    }
  }));
  ASSERT_TRUE(request->bundle()) << request->error();
  ASSERT_GE(part_sizes.size(), 3u) << "the part grows over several frames";
  EXPECT_TRUE(std::is_sorted(part_sizes.begin(), part_sizes.end()));
  // A first size below the full length rules out a body written in one piece at the end.
  EXPECT_LT(part_sizes.front(), file.size());
  ASSERT_EQ(transport.started().size(), 1u);
  // The request hands the part path to the transport as its body file, which is why taking the
  // body from memory yields nothing.
  EXPECT_EQ(transport.started()[0]->options().body_file, part);
  EXPECT_TRUE(transport.started()[0]->take_body().empty()) << "nothing held in memory";
  EXPECT_TRUE(cache.is_cached(kUrl, kVersion));
  EXPECT_FALSE(fs::file_exists(part));
}

TEST_F(BundleRequestTest, ACorruptedCacheEntryIsDeletedAndDownloadedAgain) {
  transport.respond(kUrl, {.body = as_text(file)});
  ASSERT_TRUE(run_until_done(*bundles.get(kUrl, kVersion)));
  const std::string entry = *cache.entry_path(kUrl, kVersion);
  auto damaged = file;
  // Inverting the last byte leaves the length unchanged, so a size comparison alone could not
  // notice the damage.
  damaged.back() ^= 0xff;
  ASSERT_TRUE(fs::write_bytes(entry, damaged));

  const auto again = bundles.get(kUrl, kVersion);
  ASSERT_TRUE(run_until_done(*again));
  // The damaged entry is replaced within this same request, which therefore counts as a download:
  // two transfers in total, and the good bytes back on disk.
  EXPECT_FALSE(again->served_from_cache());
  EXPECT_TRUE(again->bundle());
  EXPECT_EQ(transport.request_count(kUrl), 2);
  EXPECT_EQ(*fs::read_bytes(entry), file);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "failed its checks"));
}

TEST_F(BundleRequestTest, AbortAndDispose) {
  // At 100 bytes per second a 0.1 step brings about ten bytes, so the transfer is still under way
  // when it is aborted.
  transport.respond(kUrl, {.body = as_text(file), .bytes_per_second = 100});
  const auto downloading = bundles.get(kUrl, kVersion);
  engine.step(kFrame);
  downloading->abort();
  ASSERT_TRUE(run_until_done(*downloading));
  EXPECT_EQ(downloading->result(), WebResult::ConnectionError);
  EXPECT_EQ(downloading->error(), "Request aborted");

  transport.respond(kUrl, {.body = as_text(file)});
  // The temporary handle lives until the whole call returns, long enough for the download to
  // finish and fill the cache.
  ASSERT_TRUE(run_until_done(*bundles.get(kUrl, kVersion)));
  const auto hit = bundles.get(kUrl, kVersion);
  // Aborting before the first step wins over the cached entry: the request ends in an error and
  // yields no bundle.
  hit->abort();
  engine.step(kFrame);
  EXPECT_EQ(hit->result(), WebResult::ConnectionError);
  EXPECT_FALSE(hit->bundle());

  int calls = 0;
  // Fresh versions make both of these requests miss the cache, so each would need a download if it
  // were left alone.
  const auto disposed = bundles.get(kUrl, Hash128{9, 9, 9, 9});
  disposed->on_completed([&](AsyncOp&) { ++calls; });
  disposed->dispose();
  bundles.get(kUrl, Hash128{8, 8, 8, 8}).reset();  // dropped at once
  engine.step_frames(5, kFrame);
  // Disposal leaves the callback uncalled, whereas abort finishes the request with a result.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(transport.active_count(), 0u);
  EXPECT_FALSE(cache.is_cached(kUrl, Hash128{8, 8, 8, 8}));
}

class CurlHolder {
 protected:
  CurlTransport transport;
};

class BundleRequestHttpsTest : public ::testing::Test, protected CurlHolder, protected BundleClientHarness {
 protected:
  BundleRequestHttpsTest() : BundleClientHarness(transport) {}

  static void SetUpTestSuite() {
    certificates_ = std::make_unique<test_support::TempFolder>();
    certificate_ = test_support::make_test_certificate(certificates_->path(), "local", "localhost",
                                                       "DNS:localhost,IP:127.0.0.1");
  }
  static void TearDownTestSuite() { certificates_.reset(); }

  bool run_over_network(const BundleRequest& request) {
    // Waits for network activity, up to 20 ms, before each step; without it the loop could burn
    // through its frame cap before real sockets deliver anything.
    return run_until_done(request, [&] { web.wait_for_activity(20ms); });
  }
  // The server's own certificate is named as the authority, since the system store does not know
  // it.
  WebRequestOptions options() const { return {.body_cap = kBundleBodyCap, .ca_file = certificate_.certificate_file}; }

  static inline std::unique_ptr<test_support::TempFolder> certificates_;
  static inline test_support::TestCertificate certificate_;
};

TEST_F(BundleRequestHttpsTest, DownloadsOnceThenServesFromTheCacheAndKeepsOneVersion) {
  test_support::LoopbackServer server(certificate_);
  const auto file = test_support::sample_bundle();
  server.serve_file("english.locale", as_text(file));
  const std::string url = server.url("/files/english.locale");
  const Hash128 version = Hash128::of(file);

  const auto first = bundles.get(url, version, options());
  ASSERT_TRUE(run_over_network(*first));
  ASSERT_EQ(first->result(), WebResult::Success) << first->error();
  ASSERT_TRUE(first->bundle());
  const auto second = bundles.get(url, version, options());
  ASSERT_TRUE(run_over_network(*second));
  EXPECT_TRUE(second->served_from_cache());
  EXPECT_EQ(server.request_count("/files/english.locale"), 1);

  // The cache name here is 5000, the last path segment. A plain web request reports a cut-off body
  // as a connection error, but a bundle request reports Success and shows the loss through its
  // progress and null bundle.
  const auto truncated = bundles.get(server.url("/truncate/5000"), Hash128{1, 1, 1, 1}, options());
  ASSERT_TRUE(run_over_network(*truncated));
  EXPECT_EQ(truncated->result(), WebResult::Success) << truncated->error();
  EXPECT_LT(truncated->download_progress(), 1.f);
  EXPECT_FALSE(truncated->bundle());
  EXPECT_FALSE(cache.is_cached("5000", Hash128{1, 1, 1, 1}));

  // The same bytes are accepted under an unrelated version, so the version acts as a key and is
  // not compared with the content.
  const Hash128 older{5, 5, 5, 5};
  ASSERT_TRUE(run_over_network(*bundles.get(url, older, options())));
  EXPECT_TRUE(cache.is_cached(url, older));
  cache.clear_other_cached_versions(url, version);
  EXPECT_TRUE(cache.is_cached(url, version));
  EXPECT_FALSE(cache.is_cached(url, older));
  EXPECT_EQ(fs::list_files(folder / "BundleCache/english.locale")->size(), 1u);
}

}  // namespace
}  // namespace engine::web
