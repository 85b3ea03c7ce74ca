# Writes the ctest entries of one gtest binary (run after every build of it):
# one entry per test suite, all its tests in one process, so that ctest does
# not pay a process start (most of a unit test's cost) for every test. Suites
# named in SPLIT are slow enough to run one entry per test, so that `ctest -j`
# can spread them over the cores.
#
#   cmake -DBIN=<test binary> -DOUT=<file to write> -DSPLIT=<suite,suite,...>
#         -DLONG=<suite,...> -DENVIRONMENT=<NAME=value> -DWORKDIR=<dir> -P GtestEntries.cmake
#
# Suites in LONG (a subset of SPLIT) get a time-out of 30 minutes per test.
#
# A suite entry passes when every test in it passes (a skipped one included);
# on a failure gtest's brief output names the failing tests.

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${BIN}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKDIR}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${BIN} --gtest_list_tests failed (${rc}):\n${listing}")
endif()

# Test names in a bracket argument: no gtest name holds "]==]".
function(quoted out text)
  set(${out} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" SPLIT "${SPLIT}")
string(REPLACE "," ";" LONG "${LONG}")
set(script "")
set(suites "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tests_of_${suite} "")
  elseif(line MATCHES "^  ([^ ]+)")
    list(APPEND tests_of_${suite} "${CMAKE_MATCH_1}")
  endif()
endforeach()

quoted(bin "${BIN}")
quoted(env "${ENVIRONMENT}")
quoted(dir "${WORKDIR}")
foreach(suite IN LISTS suites)
  if(suite IN_LIST SPLIT)
    set(timeout "")
    if(suite IN_LIST LONG)
      set(timeout " TIMEOUT 1800")
    endif()
    foreach(test IN LISTS tests_of_${suite})
      quoted(name "${suite}.${test}")
      string(APPEND script
             "add_test(${name} ${bin} [==[--gtest_filter=${suite}.${test}]==])\n"
             "set_tests_properties(${name} PROPERTIES ENVIRONMENT ${env} WORKING_DIRECTORY ${dir}"
             " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]${timeout})\n")
    endforeach()
  else()
    # --gtest_brief: only a failing test's name and messages reach the log.
    quoted(name "${suite}")
    string(APPEND script
           "add_test(${name} ${bin} [==[--gtest_filter=${suite}.*]==] --gtest_brief=1)\n"
           "set_tests_properties(${name} PROPERTIES ENVIRONMENT ${env} WORKING_DIRECTORY ${dir})\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
