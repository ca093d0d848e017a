# Replays an input script in game_headless while recording it, then replays
# the recording: both runs must print the same scenes and end on the same
# screen, and the recording of the replay must be the recording itself.
# SCRIPT ends in a "# frames N" comment (the frames to run); with SCENES, the
# first run's scenes must also be that file's. The runs are offline, as the
# scripted child's engine is, so the offers that need a connection stay away.
# PRODUCE (a ;-list), when set, runs first and writes SCRIPT and SCENES.
# Usage: cmake -DHEADLESS=game_headless -DSCRIPT=run.input [-DSCENES=run.scenes]
#              [-DPRODUCE=prog;args] -DWORK=dir -P expect_same_replay.cmake
if(PRODUCE)
  execute_process(COMMAND ${PRODUCE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "'${PRODUCE}' exited with '${status}':\n${out}")
  endif()
endif()

file(STRINGS "${SCRIPT}" frames_line REGEX "^# frames [0-9]+$")
if(NOT frames_line)
  message(FATAL_ERROR "${SCRIPT} has no '# frames N' line")
endif()
string(REGEX REPLACE "^# frames " "" frames "${frames_line}")
# The screenshot falls in the last frame (frame 1 at 0, then 1/60 apart).
math(EXPR ms "(${frames} - 1) * 1000 / 60")
math(EXPR whole "${ms} / 1000")
math(EXPR part "${ms} % 1000 + 1000")
string(SUBSTRING "${part}" 1 3 part)
set(last "${whole}.${part}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
function(replay name input)
  execute_process(
    COMMAND "${HEADLESS}" --input "${input}" --record "${WORK}/${name}.input" --log-scenes --fail-on-error
            --seed 1 --reachability 0 --frames ${frames} --data-dir "${WORK}/${name}" --screenshot "${WORK}/${name}.png@${last}"
    RESULT_VARIABLE status OUTPUT_VARIABLE scenes ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "replaying ${input} exited with '${status}':\n${errors}")
  endif()
  set(${name}_scenes "${scenes}" PARENT_SCOPE)
endfunction()
replay(first "${SCRIPT}")
replay(second "${WORK}/first.input")

if(SCENES)
  file(READ "${SCENES}" expected)
  if(NOT first_scenes STREQUAL expected)
    message(FATAL_ERROR "the replay of ${SCRIPT} went\n${first_scenes}instead of\n${expected}")
  endif()
endif()
if(NOT second_scenes STREQUAL first_scenes)
  message(FATAL_ERROR "the replay of the recording went\n${second_scenes}instead of\n${first_scenes}")
endif()
foreach(kept first.png first.input)
  string(REPLACE "first" "second" other "${kept}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${kept}" "${WORK}/${other}"
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${WORK}/${kept} and ${WORK}/${other} differ")
  endif()
endforeach()
