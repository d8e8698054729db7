# Feeds a transcript's commands to the driver and compares its answers line by line.
# Run as: cmake -DDRIVER=... [-DRUNNER=node] -DINPUT=x.in -DEXPECTED=x.out -P run_transcript.cmake
execute_process(COMMAND ${RUNNER} ${DRIVER} INPUT_FILE ${INPUT} OUTPUT_VARIABLE actual ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the driver exited with ${status}: ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${INPUT}.actual "${actual}")
  message(FATAL_ERROR "answers differ from ${EXPECTED}; actual answers written to ${INPUT}.actual\n${actual}")
endif()
