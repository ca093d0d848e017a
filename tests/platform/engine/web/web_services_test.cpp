/*
 * Checks how the engine holds its web services as module state. A transport can be injected by
 * emplacing the state before anything looks it up, and later lookups return that same instance.
 * The services then add a default CA file to the requests made through their client.
 */
#include "engine/web/web_services.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/web/fake_transport.hpp"

namespace engine::web {
namespace {

class WebServicesTest : public ::testing::Test {
 protected:
  // The services take no facts of their own here, so reachability is set on the engine's.
  WebServicesTest() { engine.facts().set_internet_reachability(InternetReachability::ViaLocalAreaNetwork); }

  Engine engine;
};

TEST_F(WebServicesTest, AnEmplacedStateRunsOnTheGivenTransportAndIsTheOnlyOne) {
  auto transport = std::make_unique<FakeTransport>();
  // Taken before the pointer is moved into the services; afterwards the local unique_ptr is empty
  // and this reference is the test's way to the fake.
  FakeTransport& fake = *transport;
  fake.respond("https://cdn.example/english.xml", {.body = "<LocalizationText/>"});
  WebServices& emplaced = engine.emplace_module_state<WebServices>(std::move(transport));
  EXPECT_EQ(&engine.module_state<WebServices>(), &emplaced);

  const auto request = engine.module_state<WebServices>().web().get("https://cdn.example/english.xml");
  engine.step(1.0 / 60);
  ASSERT_TRUE(request->is_done());
  EXPECT_EQ(request->text(), "<LocalizationText/>");
  EXPECT_EQ(fake.request_count("https://cdn.example/english.xml"), 1);

  EXPECT_THROW(engine.emplace_module_state<WebServices>(std::make_unique<FakeTransport>()), InvalidOperationError);
  Engine built_first;
  // The lookup alone builds a state, so emplacing one afterwards is refused just like a second
  // emplace.
  built_first.module_state<WebServices>();
  EXPECT_THROW(built_first.emplace_module_state<WebServices>(std::make_unique<FakeTransport>()),
               InvalidOperationError);
}

TEST_F(WebServicesTest, TheCaFileAppliesToRequestsThatNameNone) {
  auto transport = std::make_unique<FakeTransport>();
  FakeTransport& fake = *transport;
  WebServices& services = engine.emplace_module_state<WebServices>(std::move(transport));
  // The default is applied when a request starts: this one, made before set_ca_file, does not get
  // the local path later, and a path in the request's own options wins over the default.
  services.web().get("https://a.example/before");
  services.set_ca_file("/certs/local.pem");
  services.web().get("https://a.example/own", {.ca_file = "/certs/own.pem"});
  services.web().get("https://a.example/after");
  ASSERT_EQ(fake.started().size(), 3u);
  EXPECT_EQ(fake.started()[0]->options().ca_file, "");
  EXPECT_EQ(fake.started()[1]->options().ca_file, "/certs/own.pem");
  EXPECT_EQ(fake.started()[2]->options().ca_file, "/certs/local.pem");
}

}  // namespace
}  // namespace engine::web
