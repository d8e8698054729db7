# The bank's files must have names no build tool, shell or web address has to quote: small
# letters, digits and hyphens, as the loader asks of the pictures a question names. A name
# outside that stops the configure step naming the file, before the build tool sees it.
# src/content includes it; its test runs it as: cmake -DFILES="a.svg;b.json" -P bank_names.cmake
function(latihan_check_bank_names)
  set(bad "")
  foreach(file IN LISTS ARGN)
    get_filename_component(name "${file}" NAME)
    if(NOT name MATCHES "^[a-z0-9][a-z0-9-]*\\.(json|svg)$")
      string(APPEND bad "\n  content/${file}")
    endif()
  endforeach()
  if(bad)
    message(FATAL_ERROR "These files of the bank need another name, of small letters, digits "
      "and hyphens only (as pictures/geo-07-skala.svg):${bad}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  latihan_check_bank_names(${FILES})
endif()
