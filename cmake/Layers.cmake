# One library per layer. Sources are every .cpp under the layer's folder; the
# layer's headers are reachable as <prefix>/... only by targets that link it:
# each layer gets a private include root holding a single link to its folder.
function(game_add_layer target)
  cmake_parse_arguments(L "" "DIR;PREFIX;ALIAS" "DEPS;PRIVATE_DEPS" ${ARGN})
  set(src_dir "${PROJECT_SOURCE_DIR}/${L_DIR}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${src_dir}/*.cpp")
  add_library(${target} STATIC ${sources})
  if(L_ALIAS)
    add_library(${L_ALIAS} ALIAS ${target})
  endif()

  set(include_root "${PROJECT_BINARY_DIR}/include/${target}")
  set(link "${include_root}/${L_PREFIX}")
  cmake_path(GET link PARENT_PATH link_parent)
  file(MAKE_DIRECTORY "${link_parent}")
  if(NOT EXISTS "${link}")
    file(CREATE_LINK "${src_dir}" "${link}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${include_root}")
  target_link_libraries(${target} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
endfunction()

# One GoogleTest executable per layer, from every .cpp under the test folder.
function(game_add_layer_tests target)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${T_DIR}/*.cpp")
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${target} PRIVATE
    GAME_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
