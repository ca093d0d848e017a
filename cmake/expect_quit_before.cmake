# Runs a game_headless command (a ;-list) that should quit by itself before
# its frame limit: it must exit 0, write the screenshot taken at BEFORE_T
# seconds and never reach the one at AFTER_T seconds.
# Usage: cmake "-DCOMMAND=game_headless;args" -DWORK=dir -DBEFORE_T=2.5 -DAFTER_T=5 -P expect_quit_before.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${COMMAND} --data-dir "${WORK}/data" --screenshot "${WORK}/before.png@${BEFORE_T}"
                        --screenshot "${WORK}/after.png@${AFTER_T}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "'${COMMAND}' exited with '${status}':\n${out}")
endif()
if(NOT EXISTS "${WORK}/before.png")
  message(FATAL_ERROR "no screenshot at ${BEFORE_T} s: the run ended too early or wrote none\n${out}")
endif()
if(EXISTS "${WORK}/after.png")
  message(FATAL_ERROR "the run was still going at ${AFTER_T} s: it did not quit\n${out}")
endif()
