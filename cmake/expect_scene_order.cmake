# Replays an input script in game_headless and checks that it exits 0 and
# prints the expected "scene:" lines in that order (other lines may come
# between them). The script's "# frames N" comment gives the frames to run.
# Usage: cmake -DHEADLESS=game_headless -DSCRIPT=run.input -DSCENE=Start -DSEED=7
#              "-DEXPECTED=scene: A;scene: B" -DWORK=dir -P expect_scene_order.cmake
# EXPECTED_FILE instead of EXPECTED names a file with one expected line a line.
# The data folder WORK starts empty, unless -DKEEP_DATA=ON goes on with what
# an earlier run left there.
if(EXPECTED_FILE)
  file(STRINGS "${EXPECTED_FILE}" EXPECTED)
endif()
file(STRINGS "${SCRIPT}" frames_line REGEX "^# frames [0-9]+$")
if(NOT frames_line)
  message(FATAL_ERROR "${SCRIPT} has no '# frames N' line")
endif()
string(REGEX REPLACE "^# frames " "" frames "${frames_line}")
# The run goes on a little past the script, still before the map's idle auto-start.
math(EXPR frames "${frames} + 300")
if(NOT KEEP_DATA)
  file(REMOVE_RECURSE "${WORK}")
endif()
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${HEADLESS}" --scene "${SCENE}" --input "${SCRIPT}" --seed ${SEED} --data-dir "${WORK}" --frames ${frames}
          --log-scenes --fail-on-error
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "replaying ${SCRIPT} exited with '${status}':\n${out}\n${errors}")
endif()
set(rest "${out}")
foreach(line IN LISTS EXPECTED)
  string(FIND "${rest}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the replay of ${SCRIPT} did not print '${line}' in order; it printed:\n${out}")
  endif()
  string(LENGTH "${line}\n" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()
