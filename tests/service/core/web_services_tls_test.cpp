/*
 * Runs a real HTTPS download against a server on the local machine, first without and then with
 * the certificate file the client needs to accept it. The fixture creates the certificate, starts
 * the server with it and serves one small file, and Fetch steps the engine until the request has
 * ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/web/web_services.hpp"
#include "service_fixture.hpp"
#include "support/loopback_server.hpp"
#include "support/test_certificate.hpp"

namespace KWO::testing {
namespace {

using namespace std::chrono_literals;

// Service code fetches through the engine's web services and names no
// certificates of its own; the test trusts its loopback server's through
// set_ca_file.
class WebServicesTlsTest : public ServiceTest {
 protected:
  WebServicesTlsTest()
      : certificate_(test_support::make_test_certificate(certificates_.path(), "local", "localhost",
                                                         "DNS:localhost,IP:127.0.0.1")),
        server_(certificate_) {
    engine_.facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
    server_.serve_file("english.xml", "<LocalizationText/>");
  }

  engine::web::WebServices& Web() { return engine_.module_state<engine::web::WebServices>(); }
  // Frames until the request ends, waiting on the transfers between them.
  std::shared_ptr<engine::web::WebRequest> Fetch() {
    auto request = Web().web().get(server_.url("/files/english.xml"));
    for (int frame = 0; frame < 2000 && !request->is_done(); ++frame) {
      // Waits in real time for the transfer, up to 20 ms a round, so 2000 rounds bound a stuck
      // request to roughly 40 s instead of hanging.
      Web().web().wait_for_activity(20ms);
      engine_.step(1.0 / 60);
    }
    EXPECT_TRUE(request->is_done());
    return request;
  }

  // Declaration order matters: the folder must exist before the certificate is written into it,
  // and the certificate before the server starts with it.
  test_support::TempFolder certificates_;
  test_support::TestCertificate certificate_;
  test_support::LoopbackServer server_;
};

TEST_F(WebServicesTlsTest, ALoopbackHttpsGetPassesWithTheCaFileAndFailsWithout) {
  const auto untrusted = Fetch();
  EXPECT_EQ(untrusted->result(), engine::web::WebResult::ConnectionError);
  EXPECT_NE(untrusted->error().find("certificate"), std::string::npos) << untrusted->error();

  Web().set_ca_file(certificate_.certificate_file);
  const auto trusted = Fetch();
  EXPECT_EQ(trusted->result(), engine::web::WebResult::Success) << trusted->error();
  EXPECT_EQ(trusted->text(), "<LocalizationText/>");
  // The count is 1 after two fetches because the first failed at the certificate check, before any
  // request was sent.
  EXPECT_EQ(server_.request_count("/files/english.xml"), 1);
}

}  // namespace
}  // namespace KWO::testing
