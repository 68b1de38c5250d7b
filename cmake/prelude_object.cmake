# The prelude's out-of-line definitions compiled once, with optimisation, into
# the object folder of the tool folder: a run then compiles only the program
# against the prelude's declarations (KELA_PRELUDE_PREBUILT) and links this
# object. The object is compiled from the prelude text the tool carries,
# without the parts that hold one program's values (KELA_PRELUDE_OBJECT).
# Beside it lies a fingerprint, a copy of that text written only once the
# object is in place; the driver uses the object only while the fingerprint
# matches its own prelude, and builds the whole unit otherwise.

find_program(KELA_GXX g++)
if(KELA_GXX)
  set(prebuilt_dir ${KELA_TOOL_DIR}/திரட்டு)
  set(prelude_source ${CMAKE_BINARY_DIR}/prelude/kela_prelude.cpp)
  set(prelude_object ${prebuilt_dir}/kela_prelude.o)
  file(GLOB prelude_sections CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/generator/prelude/[0-9][0-9]_*.cpp)
  list(SORT prelude_sections)
  add_custom_command(OUTPUT ${prelude_source}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/prelude
    COMMAND kela_embed_prelude --text ${prelude_source} ${prelude_sections}
    DEPENDS kela_embed_prelude ${prelude_sections}
    COMMENT "Writing the runtime prelude's text"
    VERBATIM)
  add_custom_command(OUTPUT ${prelude_object}.fingerprint
    COMMAND ${CMAKE_COMMAND} -E make_directory ${prebuilt_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${prelude_object}.fingerprint
    COMMAND ${KELA_GXX} -std=c++17 -O2 -DKELA_PRELUDE_OBJECT -I${CMAKE_SOURCE_DIR}/src
            -c -x c++ ${prelude_source} -o ${prelude_object}.part
    COMMAND ${CMAKE_COMMAND} -E rename ${prelude_object}.part ${prelude_object}
    COMMAND ${CMAKE_COMMAND} -E copy ${prelude_source} ${prelude_object}.fingerprint
    DEPENDS ${prelude_source} ${CMAKE_SOURCE_DIR}/src/error_codes.h ${CMAKE_SOURCE_DIR}/src/error_handler.h
    COMMENT "g++: compiling the runtime prelude's definitions"
    VERBATIM)
  add_custom_target(kela_prelude_object ALL DEPENDS ${prelude_object}.fingerprint)
  add_dependencies(kela kela_prelude_object)
endif()
