# Starts the app where it cannot open: no display, no platform plugin, no font that draws its
# letters. Each must end by itself with exit status 1 and the Indonesian text in the standard
# error, not abort with Qt's message or wait on a box no one can read.
# Run as: cmake -DAPP=... -DWORK=<a scratch folder> -P startup_failures.cmake
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/no-fonts.conf
  "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>${WORK}/font-cache</cachedir></fontconfig>\n")
# env(1) runs the app in its own place, so an abort shows as one rather than as a failed child.
find_program(env_tool env REQUIRED)
set(no_display -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
set(no_plugin QT_QPA_PLATFORM=no-such-platform)
set(no_font QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=${WORK}/no-fonts.conf)
set(cases
  "no_display|tidak ada layar yang dapat dipakai"
  "no_plugin|tidak ada layar yang dapat dipakai"
  "no_font|tidak ada huruf \\(font\\)")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 text)
  execute_process(COMMAND ${env_tool} ${${name}} ${APP}
    TIMEOUT 20 RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status STREQUAL "1" OR NOT errors MATCHES "latihan-geografi: Latihan Geografi tidak dapat dibuka karena ${text}")
    message(FATAL_ERROR "${name}: the app ended with ${status}: ${errors}")
  endif()
endforeach()
