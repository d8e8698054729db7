# The bank's file-name check passes names of small letters, digits and hyphens, and stops the
# configure step naming each other one.
# Run as: cmake -DNAMES=path/to/cmake/bank_names.cmake -P names.cmake
execute_process(COMMAND ${CMAKE_COMMAND} "-DFILES=geo.json;pictures/geo-07-skala.svg;art/globe-land.svg"
  -P ${NAMES} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "good names were refused: ${errors}")
endif()
foreach(bad "pictures/q\"uote.svg" "pictures/peta baru.svg" "pictures/Peta.svg" "art/-x.svg"
    "pictures/$(rm).svg" "geo 2.json")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DFILES=geo.json;${bad}" -P ${NAMES}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  string(FIND "${errors}" "content/${bad}" found)
  if(status EQUAL 0 OR found EQUAL -1 OR errors MATCHES "content/geo.json")
    message(FATAL_ERROR "${bad} was not refused by name (${status}): ${errors}")
  endif()
endforeach()
