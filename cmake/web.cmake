# SPDX-FileCopyrightText: 2026 Latihan Geografi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Settings of the WebAssembly build with Debian's emscripten.

# nlohmann-json is header-only: take Debian's headers without the host's /usr/include, whose C
# library headers would clash with emscripten's.
set(web_host_include ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${web_host_include})
file(CREATE_LINK /usr/include/nlohmann ${web_host_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${web_host_include})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# The bank loader reports a broken bank by throwing.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Whole-program optimisation: a smaller wasm to download, and less of it to compile.
add_compile_options(-flto)
add_link_options(-flto)

# The smallest code for the phone to download; the app asks no type of its objects at run time,
# and the loader's exceptions keep the type information their catches need.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
add_compile_options(-fno-rtti)

find_program(NODE_EXECUTABLE node REQUIRED)
