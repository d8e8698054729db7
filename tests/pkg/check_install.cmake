# SPDX-FileCopyrightText: 2026 Latihan Geografi developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build tree into PREFIX and checks that it holds exactly the EXPECTED files and
# that the icon PNGs have the sizes their folders claim.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

foreach(size IN ITEMS 48 256)
  # A PNG's width and height are the two big-endian words after its IHDR tag, at byte 16.
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header
    OFFSET 16 LIMIT 8 HEX)
  math(EXPR hexSize "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hexSize}" 2 -1 digits)
  string(LENGTH "${digits}" length)
  math(EXPR padding "8 - ${length}")
  string(REPEAT "0" ${padding} zeros)
  if(NOT header STREQUAL "${zeros}${digits}${zeros}${digits}")
    message(FATAL_ERROR "the ${size} px icon has the header ${header}")
  endif()
endforeach()
message(STATUS "installed ${PREFIX}: the expected files, icons at 48 and 256 px")
