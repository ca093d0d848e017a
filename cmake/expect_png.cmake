# Runs COMMAND (a ;-list) from a clean slate and fails unless it exits with 0
# and leaves a PNG file at FILE.
# Usage: cmake -DFILE=out.png "-DCOMMAND=prog;arg" -P expect_png.cmake
file(REMOVE "${FILE}")
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "'${COMMAND}' exited with '${status}'")
endif()
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "'${COMMAND}' wrote no '${FILE}'")
endif()
file(READ "${FILE}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "'${FILE}' is not a PNG (starts with ${signature})")
endif()
