# The bank's embedding keeps a picture named in OUTLINED as its root element alone, and every
# other file whole; an outlined file with no <svg> element stops the build naming it.
# Run as: cmake -DEMBED=path/to/cmake/embed.cmake -DDIR=tests/pictures -DOUTPUT=out.cpp -P outline.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DBASE=${DIR} -DOUTPUT=${OUTPUT}
  "-DFILES=draws.svg;blank.svg" -DOUTLINED=draws.svg -P ${EMBED} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "embedding failed: ${errors}")
endif()
file(READ ${OUTPUT} source)
set(root "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"></svg>")
string(LENGTH "${root}" outlined)
file(SIZE ${DIR}/blank.svg whole)
foreach(entry "\"draws.svg\", {reinterpret_cast<const char*>(file0), ${outlined}}"
    "\"blank.svg\", {reinterpret_cast<const char*>(file1), ${whole}}")
  string(FIND "${source}" "${entry}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "no ${entry} in the embedded files:\n${source}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DBASE=${DIR} -DOUTPUT=${OUTPUT} "-DFILES=names.cmake"
  -DOUTLINED=names.cmake -P ${EMBED} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "content/names.cmake has no <svg> element")
  message(FATAL_ERROR "a file with no <svg> element was outlined (${status}): ${errors}")
endif()
