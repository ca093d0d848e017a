# Runs COMMAND (a ;-list) like expect_png.cmake, then CHECKER on the PNG it
# wrote. With NEEDS_DISPLAY set and no DISPLAY it prints "Skipped: no display"
# and does nothing (the test's SKIP_REGULAR_EXPRESSION turns that into a skip).
# Usage: cmake -DFILE=out.png -DCHECKER=prog [-DSCENE=name] [-DNEEDS_DISPLAY=1] "-DCOMMAND=prog;arg"
#        -P check_render_test.cmake
if(NEEDS_DISPLAY AND "$ENV{DISPLAY}" STREQUAL "")
  message("Skipped: no display")
  return()
endif()
if(NOT SCENE)
  set(SCENE RenderTest)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/expect_png.cmake)
execute_process(COMMAND ${CHECKER} ${FILE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "'${FILE}' does not show the ${SCENE} scene")
endif()
