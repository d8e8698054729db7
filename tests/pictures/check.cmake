# The picture check passes a picture that draws and fails naming each one that breaks the
# allow-list or does not draw, with the reason.
# Run as: cmake -DCHECK=... -DDIR=... -P check.cmake
execute_process(COMMAND ${CHECK} ${DIR}/draws.svg RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a picture that draws was refused: ${errors}")
endif()
set(cases
  "broken|is not well-formed: </svg> closes <rect>"
  "blank|cannot be shown: it draws nothing"
  "onload|would run script with onload on <svg>"
  "huge|is drawn 1000000000 by 1000000000")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 bad)
  list(GET case 1 reason)
  execute_process(COMMAND ${CHECK} ${DIR}/draws.svg ${DIR}/${bad}.svg
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  string(FIND "${errors}" "${bad}.svg: the picture ${reason}" found)
  if(status EQUAL 0 OR found EQUAL -1)
    message(FATAL_ERROR "${bad}.svg was not refused by name for \"${reason}\" (${status}): ${errors}")
  endif()
  if(errors MATCHES "draws.svg")
    message(FATAL_ERROR "draws.svg was refused: ${errors}")
  endif()
endforeach()
