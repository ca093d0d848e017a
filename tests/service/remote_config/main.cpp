/*
 * Registers the engine, core, content and remote config types once, before GoogleTest runs, so
 * that every test starts with them in place.
 */
#include <gtest/gtest.h>

#include "engine/engine_types.hpp"
#include "service/content/service_content_types.hpp"
#include "service/core/service_core_types.hpp"
#include "service/remote_config/config_service_types.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::register_engine_types();
  KWO::RegisterServiceCoreTypes();
  KWO::RegisterServiceContentTypes();
  KWO::Services::RegisterConfigServiceTypes();
  return RUN_ALL_TESTS();
}
