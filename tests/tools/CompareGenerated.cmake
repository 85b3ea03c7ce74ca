# Runs one content generator into a scratch folder and requires every file it
# writes to equal the committed one byte for byte, and no committed file to be
# left over that the generator no longer makes.
#   cmake -DTOOL=<generator> -DFOLDERS=<a;b> -DCONTENT=<content dir> -DWORK=<scratch dir> -P CompareGenerated.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOOL} --out ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} --out ${WORK} failed (${rc}): ${err}")
endif()

get_filename_component(tool_name ${TOOL} NAME)
set(problems)
foreach(folder ${FOLDERS})
  file(GLOB made RELATIVE ${WORK}/${folder} ${WORK}/${folder}/*)
  file(GLOB committed RELATIVE ${CONTENT}/${folder} ${CONTENT}/${folder}/*)
  if(NOT made)
    list(APPEND problems "${tool_name} wrote nothing into ${folder}/")
  endif()
  foreach(name ${made})
    if(NOT EXISTS ${CONTENT}/${folder}/${name})
      list(APPEND problems "content/${folder}/${name} is made by ${tool_name} but not committed")
    else()
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${folder}/${name}
                              ${CONTENT}/${folder}/${name} RESULT_VARIABLE same)
      if(NOT same EQUAL 0)
        list(APPEND problems "content/${folder}/${name} differs from what ${tool_name} makes now")
      endif()
    endif()
  endforeach()
  foreach(name ${committed})
    if(NOT EXISTS ${WORK}/${folder}/${name})
      list(APPEND problems "content/${folder}/${name} is committed but ${tool_name} no longer makes it; delete it")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "generated content and its tool disagree:\n  ${text}\n"
                      "Run `make content` and commit the result (or fix the tool).")
endif()
file(REMOVE_RECURSE ${WORK})
