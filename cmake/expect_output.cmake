# Runs COMMAND (a ;-list) and fails unless it exits with 0 and its output
# (stdout and stderr) matches the regular expression PATTERN.
# Usage: cmake "-DCOMMAND=prog;arg" "-DPATTERN=first.*second" -P expect_output.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "'${COMMAND}' exited with '${status}':\n${output}")
endif()
if(NOT output MATCHES "${PATTERN}")
  message(FATAL_ERROR "'${COMMAND}' printed no match of '${PATTERN}':\n${output}")
endif()
