# Runs one scenario script through the headless runner with a fresh prefs file
# and compares what it printed with the .expected file beside the script (when
# there is one). Extra runner flags may stand on the script's first line as
# "# flags: --seed 3 --trace-events".
get_filename_component(stem ${SCRIPT} NAME_WE)
get_filename_component(dir ${SCRIPT} DIRECTORY)
file(MAKE_DIRECTORY ${WORK})
set(prefs ${WORK}/${stem}.db)
file(REMOVE ${prefs} ${prefs}-wal ${prefs}-shm)

file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(flags "")
if(first MATCHES "^# flags: (.*)$")
  separate_arguments(flags UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

execute_process(
  COMMAND ${APP} --headless --prefs ${prefs} --script ${SCRIPT} ${flags}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)

set(expected_rc 0)
if(EXISTS ${dir}/${stem}.rc)
  file(READ ${dir}/${stem}.rc expected_rc)
  string(STRIP "${expected_rc}" expected_rc)
endif()
if(NOT rc STREQUAL expected_rc)
  message(FATAL_ERROR "scenario ${stem}: exit code ${rc}, expected ${expected_rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()

if(EXISTS ${dir}/${stem}.expected)
  file(READ ${dir}/${stem}.expected expected)
  if(NOT out STREQUAL expected)
    file(WRITE ${WORK}/${stem}.actual "${out}")
    message(FATAL_ERROR "scenario ${stem}: output differs from ${stem}.expected; "
                        "see ${WORK}/${stem}.actual\nstderr:\n${err}")
  endif()
endif()
