/*
 * Builds the web stack in member order, so the transport exists before the client that refers to
 * it and, destruction running backwards, is still there when that client cancels its transfers.
 */
#include "engine/web/web_services.hpp"

#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/web/curl_transport.hpp"

namespace engine::web {

WebServices::WebServices(Engine& engine) : WebServices(engine, std::make_unique<CurlTransport>()) {}

WebServices::WebServices(Engine& engine, std::unique_ptr<Transport> transport)
    : transport_(std::move(transport)),
      web_(engine, *transport_, engine.facts()),
      cache_(fs::join(engine.facts().temporary_cache_path(), std::string(DownloadCache::kFolder))),
      bundles_(engine, web_, cache_) {}

WebServices::~WebServices() = default;

}  // namespace engine::web
