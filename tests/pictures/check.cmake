# The picture check passes a picture that draws and fails naming each one that does not.
# Run as: cmake -DCHECK=... -DDIR=... -P check.cmake
execute_process(COMMAND ${CHECK} ${DIR}/draws.svg RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a picture that draws was refused: ${errors}")
endif()
foreach(bad broken blank)
  execute_process(COMMAND ${CHECK} ${DIR}/draws.svg ${DIR}/${bad}.svg
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(status EQUAL 0 OR NOT errors MATCHES "${bad}.svg: the picture cannot be shown")
    message(FATAL_ERROR "${bad}.svg was not refused by name (${status}): ${errors}")
  endif()
  if(errors MATCHES "draws.svg")
    message(FATAL_ERROR "draws.svg was refused: ${errors}")
  endif()
endforeach()
