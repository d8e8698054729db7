# SPDX-FileCopyrightText: 2026 Latihan Geografi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the static site: the page with its stylesheet, its script and the app's first
# screen drawn in (so the first paint waits for nothing else), the wasm and its glue, the
# packages' files, the pictures, the globe's land the window draws too, the icons, and a
# service worker that lists every file under a version made from their bytes.
# Run as: cmake -DSOURCE=web/site -DBIN=<dir of latihan.js> -DPICTURES=content/pictures
#   -DGLOBE_LAND=content/art/globe-land.svg -DPACKAGES=content -DICONS=<dir of the PNG icons>
#   -DAPP_ICON=packaging/icon.svg -DNODE=node -DFIRST_SCREEN=<first-screen driver .js> -DSITE=<out> -P assemble.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/pictures)
execute_process(COMMAND ${NODE} ${FIRST_SCREEN} OUTPUT_VARIABLE FIRST_SCREEN_HTML
  RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "drawing the first screen failed: ${drawn}")
endif()
file(READ ${SOURCE}/style.css STYLE)
file(READ ${SOURCE}/app.js SCRIPT)
# The page runs only its own script (the inline one by its hash), its WebAssembly and what it
# loads from the site itself: a picture or a text that slipped past the checks runs nothing.
file(WRITE ${SITE}/inline-script.txt "\n${SCRIPT}")
execute_process(COMMAND ${NODE} -e
  "process.stdout.write(require('crypto').createHash('sha256').update(require('fs').readFileSync(process.argv[1])).digest('base64'))"
  ${SITE}/inline-script.txt OUTPUT_VARIABLE script_hash RESULT_VARIABLE hashed)
file(REMOVE ${SITE}/inline-script.txt)
if(NOT hashed EQUAL 0)
  message(FATAL_ERROR "hashing the page's script failed: ${hashed}")
endif()
set(CONTENT_POLICY "default-src 'self'; script-src 'self' 'sha256-${script_hash}' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; connect-src 'self' data:; object-src 'none'; base-uri 'none'; form-action 'none'")
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
file(COPY ${SOURCE}/manifest.webmanifest ${BIN}/latihan.js ${BIN}/latihan.wasm DESTINATION ${SITE})
# A picture keeps only its view box, so its box on the page alone sizes it: the page's script
# draws it ahead at that size, where a width and height of its own would win.
file(GLOB pictures ${PICTURES}/*.svg)
foreach(picture IN LISTS pictures)
  file(READ ${picture} svg)
  string(REGEX MATCH "<svg[^>]*>" root "${svg}")
  string(REGEX REPLACE " (width|height)=\"[^\"]*\"" "" boxed "${root}")
  string(REPLACE "${root}" "${boxed}" svg "${svg}")
  get_filename_component(name ${picture} NAME)
  file(WRITE ${SITE}/pictures/${name} "${svg}")
endforeach()
file(GLOB packages ${PACKAGES}/*.json)
file(COPY ${packages} DESTINATION ${SITE}/content)
file(COPY ${GLOBE_LAND} DESTINATION ${SITE}/art)
file(GLOB icons ${ICONS}/*.png)
file(COPY ${icons} DESTINATION ${SITE})
file(COPY_FILE ${APP_ICON} ${SITE}/icon.svg)

file(GLOB_RECURSE site_files RELATIVE ${SITE} ${SITE}/*)
list(SORT site_files)
set(listed "'./'")
set(digests "")
foreach(path IN LISTS site_files)
  file(SHA256 ${SITE}/${path} digest)
  string(APPEND digests "${path}:${digest}\n")
  string(APPEND listed ", '${path}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES ${listed})
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
