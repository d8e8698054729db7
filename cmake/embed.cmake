# Writes a C++ source holding the bytes of every file given in FILES (paths below BASE).
# Run as: cmake -DBASE=... -DOUTPUT=... -DFILES="a;b" [-DOUTLINED="b"] -P embed.cmake
# A picture in OUTLINED is served beside the app as a file of its own: only its root element,
# which gives its size, is compiled in.
# A bound far above any real file (the largest holds 94 KB), so that an oversized one is named at
# once instead of costing minutes and gigabytes of compiling.
set(max_bytes 4194304)
foreach(file IN LISTS FILES)
  file(SIZE "${BASE}/${file}" bytes)
  if(bytes GREATER max_bytes)
    message(FATAL_ERROR "content/${file} is ${bytes} bytes long; a file of the bank may be at "
      "most ${max_bytes} bytes")
  endif()
endforeach()
set(body "")
set(table "")
set(index 0)
foreach(file IN LISTS FILES)
  list(FIND OUTLINED "${file}" outlined)
  if(outlined GREATER -1)
    file(READ "${BASE}/${file}" svg)
    string(REGEX MATCH "<svg[^>]*>" root "${svg}")
    if(NOT root)
      message(FATAL_ERROR "content/${file} has no <svg> element")
    endif()
    string(HEX "${root}</svg>" hex)
  else()
    file(READ "${BASE}/${file}" hex HEX)
  endif()
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND body "const unsigned char file${index}[] = {\n${bytes}0};\n")
  string(APPEND table "    {\"${file}\", {reinterpret_cast<const char*>(file${index}), ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from content/ by cmake/embed.cmake.\n#include \"content/bank.h\"\n\nnamespace content {\nnamespace {\n${body}\nconst File files[] = {\n${table}};\n} // namespace\n\nstd::span<const File> embeddedFiles() { return files; }\n\n} // namespace content\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
