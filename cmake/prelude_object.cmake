# The prelude's out-of-line definitions compiled once, with optimisation, into
# the object folder of the tool folder: a run then compiles only the program
# against the prelude's declarations (KELA_PRELUDE_PREBUILT) and links this
# object. The object is compiled from the prelude text the tool carries,
# without the parts that hold one program's values (KELA_PRELUDE_OBJECT).
# Beside it lies a fingerprint, a copy of that text written only once the
# object is in place; the driver uses the object only while the fingerprint
# matches its own prelude, and builds the whole unit otherwise. The text is
# written by cmake/prelude_text.cmake.

# With the web target, em++ compiles the same text into kela_prelude_web.o,
# the web-only sections included.

set(prebuilt_dir ${KELA_TOOL_DIR}/திரட்டு)
set(prelude_headers ${CMAKE_SOURCE_DIR}/src/error_codes.h ${CMAKE_SOURCE_DIR}/src/error_handler.h)

# Compiles the prelude text into `object` with the compiler line in ARGN,
# under a name of its own renamed into place once it succeeded; the
# fingerprint is written last, so an interrupted build leaves none.
function(kela_prelude_object target object)
  add_custom_command(OUTPUT ${object}.fingerprint
    COMMAND ${CMAKE_COMMAND} -E make_directory ${prebuilt_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${object}.fingerprint
    COMMAND ${ARGN} -std=c++17 -O2 -DKELA_PRELUDE_OBJECT -I${CMAKE_SOURCE_DIR}/src
            -c -x c++ ${prelude_source} -o ${object}.part
    COMMAND ${CMAKE_COMMAND} -E rename ${object}.part ${object}
    COMMAND ${CMAKE_COMMAND} -E copy ${prelude_source} ${object}.fingerprint
    DEPENDS ${prelude_source} ${prelude_headers} ${object_depends}
    COMMENT "Compiling the runtime prelude's definitions into ${object}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${object}.fingerprint)
endfunction()

find_program(KELA_GXX g++)
if(KELA_GXX)
  kela_prelude_object(kela_prelude_object ${prebuilt_dir}/kela_prelude.o ${KELA_GXX})
  add_dependencies(kela kela_prelude_object)
endif()

if(KELA_WEB AND KELA_EMXX)
  set(object_depends ${KELA_DRAWING_DIR}/nanosvg.h ${KELA_DRAWING_DIR}/nanosvgrast.h)
  kela_prelude_object(kela_web_prelude_object ${prebuilt_dir}/kela_prelude_web.o
    ${KELA_EM_ENV} ${KELA_EMXX} -fexceptions -I${KELA_DRAWING_DIR})
  add_dependencies(kela_web_objects kela_web_prelude_object)
endif()
