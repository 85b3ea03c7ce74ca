# Runs one scenario script through the headless runner with a fresh prefs file.
# A scenario says what it checks with `expect KEY.PATH VALUE` lines (a failed one
# fails the run), and the .expected file beside it (when there is one) holds the
# lines it printed: the log lines, events and notices, but not its `dump` lines,
# whose screen points and timers are beside the point. A scenario whose whole
# output is the point (that the runner is deterministic, byte for byte) says so on
# a line "# golden: REASON", and then its dumps are compared too.
#
# Extra runner flags may stand on the script's first line as "# flags: --seed 3
# --trace-events"; @CONTENT@ in them stands for the content folder, so
# "--scene @CONTENT@/scenes/demo.json" picks another scene.
#
# A line "# include: FILE" is replaced by that file's lines before the run
# (FILE beside the script, or @CONTENT@/...), so a scenario can play a level
# by its own solution script. A line "# mask: REGEX" replaces whatever the
# regular expression matches in the output by "<masked>" before the comparison
# (time stamps in file names, say).
#
# Lines "# then: other.run" run further scripts afterwards on the same prefs
# file, as a player starting the game again would (their own first line may
# hold flags too). Each run's output follows a line "run <script name>", and
# every run must exit as the .rc file says (0 without one).
get_filename_component(stem ${SCRIPT} NAME_WE)
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(content ${CMAKE_CURRENT_LIST_DIR}/../../content ABSOLUTE)
file(MAKE_DIRECTORY ${WORK})
set(prefs ${WORK}/${stem}.db)
file(REMOVE ${prefs} ${prefs}-wal ${prefs}-shm)

function(scenario_flags script out_var)
  file(STRINGS ${script} first LIMIT_COUNT 1)
  set(flags "")
  if(first MATCHES "^# flags: (.*)$")
    string(REPLACE "@CONTENT@" "${content}" line "${CMAKE_MATCH_1}")
    separate_arguments(flags UNIX_COMMAND "${line}")
  endif()
  set(${out_var} "${flags}" PARENT_SCOPE)
endfunction()

# Writes `script` with its include lines expanded to WORK; its path in out_var.
function(expand_includes script out_var)
  get_filename_component(name ${script} NAME)
  file(STRINGS ${script} lines)
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^# include: *(.*)$")
      string(REPLACE "@CONTENT@" "${content}" included "${CMAKE_MATCH_1}")
      string(STRIP "${included}" included)
      if(NOT IS_ABSOLUTE ${included})
        set(included ${dir}/${included})
      endif()
      if(NOT EXISTS ${included})
        message(FATAL_ERROR "scenario ${stem}: ${name} includes ${included}, which does not exist")
      endif()
      file(READ ${included} body)
      string(APPEND text "${body}")
      if(NOT body MATCHES "\n$")
        string(APPEND text "\n")
      endif()
    else()
      string(APPEND text "${line}\n")
    endif()
  endforeach()
  set(expanded ${WORK}/${stem}.${name}.expanded)
  file(WRITE ${expanded} "${text}")
  set(${out_var} ${expanded} PARENT_SCOPE)
endfunction()

scenario_flags(${SCRIPT} flags)
expand_includes(${SCRIPT} run_script)
execute_process(
  COMMAND ${APP} --headless --prefs ${prefs} --script ${run_script} ${flags}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)

file(STRINGS ${SCRIPT} follow_ups REGEX "^# then: ")
foreach(line ${follow_ups})
  string(REGEX REPLACE "^# then: *" "" next "${line}")
  string(STRIP "${next}" next)
  set(next_script ${dir}/${next})
  if(NOT EXISTS ${next_script})
    message(FATAL_ERROR "scenario ${stem}: the follow-up script ${next} does not exist beside it")
  endif()
  if(NOT rc STREQUAL "0")
    break()
  endif()
  scenario_flags(${next_script} next_flags)
  expand_includes(${next_script} next_run_script)
  execute_process(
    COMMAND ${APP} --headless --prefs ${prefs} --script ${next_run_script} ${next_flags}
    OUTPUT_VARIABLE next_out
    ERROR_VARIABLE next_err
    RESULT_VARIABLE rc)
  string(APPEND out "run ${next}\n${next_out}")
  string(APPEND err "${next_err}")
endforeach()

set(expected_rc 0)
if(EXISTS ${dir}/${stem}.rc)
  file(READ ${dir}/${stem}.rc expected_rc)
  string(STRIP "${expected_rc}" expected_rc)
endif()
if(NOT rc STREQUAL expected_rc)
  message(FATAL_ERROR "scenario ${stem}: exit code ${rc}, expected ${expected_rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()

file(STRINGS ${SCRIPT} masks REGEX "^# mask: ")
foreach(line ${masks})
  string(REGEX REPLACE "^# mask: *" "" pattern "${line}")
  string(REGEX REPLACE "${pattern}" "<masked>" out "${out}")
endforeach()

file(STRINGS ${SCRIPT} golden REGEX "^# golden: ")
if(NOT golden)
  string(REGEX REPLACE "(^|\n)dump [^\n]*" "\\1<dump>" out "${out}")
endif()

if(EXISTS ${dir}/${stem}.expected)
  file(READ ${dir}/${stem}.expected expected)
  if(NOT out STREQUAL expected)
    file(WRITE ${WORK}/${stem}.actual "${out}")
    message(FATAL_ERROR "scenario ${stem}: output differs from ${stem}.expected; "
                        "see ${WORK}/${stem}.actual\nstderr:\n${err}")
  endif()
endif()
