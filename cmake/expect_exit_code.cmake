# Runs COMMAND (a ;-list) and fails unless it exits with EXPECTED.
# Usage: cmake -DEXPECTED=2 "-DCOMMAND=prog;arg" -P expect_exit_code.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status STREQUAL EXPECTED)
  message(FATAL_ERROR "'${COMMAND}' exited with '${status}', expected ${EXPECTED}")
endif()
