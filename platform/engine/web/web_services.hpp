#pragma once

#include <memory>

#include "engine/web/bundle_client.hpp"
#include "engine/web/download_cache.hpp"
#include "engine/web/transport.hpp"
#include "engine/web/web_client.hpp"

namespace engine {
class Engine;
}

namespace engine::web {

// The web stack of one engine (Engine::module_state): a transport, the web
// client over it, the download cache under
// <temporary cache path>/DownloadCache::kFolder and the bundle client. Built
// as WebServices(Engine&) it runs on the real transport; tests hand in a fake
// (Engine::emplace_module_state<WebServices>(std::make_unique<FakeTransport>())).
class WebServices {
 public:
  explicit WebServices(Engine& engine);
  WebServices(Engine& engine, std::unique_ptr<Transport> transport);
  ~WebServices();
  WebServices(const WebServices&) = delete;
  WebServices& operator=(const WebServices&) = delete;

  Transport& transport() { return *transport_; }
  WebClient& web() { return web_; }
  DownloadCache& cache() { return cache_; }
  BundleClient& bundles() { return bundles_; }
  // The trusted store of the web client's (and so the bundle client's)
  // requests that name none (WebClient::set_ca_file).
  void set_ca_file(std::string path) { web_.set_ca_file(std::move(path)); }

 private:
  std::unique_ptr<Transport> transport_;
  WebClient web_;
  DownloadCache cache_;
  BundleClient bundles_;
};

}  // namespace engine::web
