# The prelude's standard headers, precompiled for g++ into the object folder
# of the tool folder, so that a run parses them from the precompiled header
# instead of from scratch. Beside the header and its .gch lies a fingerprint:
# a copy of the header text the .gch was made from, written only once the
# .gch is in place. The driver uses the three only while header and
# fingerprint both match the prelude it carries; otherwise it builds the
# whole unit as it stands.

find_program(KELA_GXX g++)
if(KELA_GXX)
  set(prelude_headers_source ${CMAKE_SOURCE_DIR}/src/generator/prelude/01_includes.cpp)
  set(prebuilt_dir ${KELA_TOOL_DIR}/திரட்டு)
  set(prebuilt_header ${prebuilt_dir}/kela_headers.h)
  # The driver compiles with the same language and optimisation flags
  # (kProgramOptimisation in src/driver/native_build.h); a .gch made with
  # others would be passed over by g++.
  add_custom_command(OUTPUT ${prebuilt_header}.fingerprint
    COMMAND ${CMAKE_COMMAND} -E make_directory ${prebuilt_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${prebuilt_header}.fingerprint
    COMMAND ${CMAKE_COMMAND} -E copy ${prelude_headers_source} ${prebuilt_header}
    COMMAND ${KELA_GXX} -std=c++17 -Og -x c++-header ${prebuilt_header} -o ${prebuilt_header}.gch.part
    COMMAND ${CMAKE_COMMAND} -E rename ${prebuilt_header}.gch.part ${prebuilt_header}.gch
    COMMAND ${CMAKE_COMMAND} -E copy ${prebuilt_header} ${prebuilt_header}.fingerprint
    DEPENDS ${prelude_headers_source}
    COMMENT "g++: precompiling the prelude's standard headers"
    VERBATIM)
  add_custom_target(kela_prelude_headers ALL DEPENDS ${prebuilt_header}.fingerprint)
  add_dependencies(kela kela_prelude_headers)
endif()
