# Starts the app with options Qt would obey if it saw them (an unknown platform plugin makes Qt
# abort at once); the app must ignore them and keep running until the timeout ends it.
# Run as: cmake -DAPP=... -P no_command_line.cmake
execute_process(COMMAND ${APP} -platform no-such-platform -stylesheet /no/such/file.qss
  TIMEOUT 4 RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status MATCHES "timeout")
  message(FATAL_ERROR "the app ended by itself (${status}): ${errors}")
endif()
if(errors MATCHES "no-such-platform|file.qss")
  message(FATAL_ERROR "the app passed its command line on: ${errors}")
endif()
