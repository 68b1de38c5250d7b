# The prelude's standard headers, precompiled for g++ into the object folder
# of the tool folder, so that a run parses them from the precompiled header
# instead of from scratch. Beside the header and its .gch lies a fingerprint:
# a copy of the header text the .gch was made from, written only once the
# .gch is in place. The driver uses the three only while header and
# fingerprint both match the prelude it carries; otherwise it builds the
# whole unit as it stands.
#
# With the web target, em++ (clang) gets one of its own: kela_headers_web.h
# with its .pch and fingerprint. Clang refuses a precompiled header whose
# input files moved or changed instead of passing it over, so the .pch
# carries the header's text inside it and no time stamps: a copied or moved
# tool folder keeps it usable, and the fingerprint alone says whether it is
# current.
#
# Each compiler also gets the prelude's shared part precompiled
# (kela_prelude.h for g++, kela_prelude_web.h for em++): everything before
# the program's own values, the standard headers included, as a unit built
# against the prelude object (KELA_PRELUDE_PREBUILT) reads it. The unit then
# compiles only its own values and the program. Its text is written by
# cmake/prelude_text.cmake.

set(prelude_headers_source ${CMAKE_SOURCE_DIR}/src/runtime/common/01_includes.cpp)
set(prebuilt_dir ${KELA_TOOL_DIR}/திரட்டு)

# Copies `source` to `header` and precompiles it into `compiled` with the
# compiler line in ARGN, under a name of its own renamed into place once it
# succeeded; the fingerprint is written last.
function(kela_prelude_headers target source header compiled)
  add_custom_command(OUTPUT ${header}.fingerprint
    COMMAND ${CMAKE_COMMAND} -E make_directory ${prebuilt_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${header}.fingerprint
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${header}
    COMMAND ${ARGN} -std=c++17 -x c++-header ${header} -o ${compiled}.part
    COMMAND ${CMAKE_COMMAND} -E rename ${compiled}.part ${compiled}
    COMMAND ${CMAKE_COMMAND} -E copy ${header} ${header}.fingerprint
    DEPENDS ${source} ${header_depends}
    COMMENT "Precompiling ${header} into ${compiled}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${header}.fingerprint)
endfunction()

find_program(KELA_GXX g++)
if(KELA_GXX)
  # The driver compiles with the same language and optimisation flags
  # (kProgramOptimisation in src/driver/native_build.h) and, for the shared
  # part, the same macro; a .gch made with others would be passed over by g++.
  kela_prelude_headers(kela_prelude_headers ${prelude_headers_source} ${prebuilt_dir}/kela_headers.h
    ${prebuilt_dir}/kela_headers.h.gch ${KELA_GXX} -Og)
  kela_prelude_headers(kela_prelude_shared ${prelude_shared_source} ${prebuilt_dir}/kela_prelude.h
    ${prebuilt_dir}/kela_prelude.h.gch ${KELA_GXX} -Og -DKELA_PRELUDE_PREBUILT)
  add_dependencies(kela kela_prelude_headers kela_prelude_shared)
endif()

if(KELA_WEB AND KELA_EMXX)
  # Clang leaves the templates a header's inline functions use to each unit
  # that reads it, unless told to instantiate them into the header.
  set(web_pch_options -Xclang -fno-pch-timestamp -Xclang -fmodules-embed-all-files -fpch-instantiate-templates)
  # The exception flag and the optimisation level of the web build line
  # (kWebProgramOptimisation in src/driver/web_build.h): clang refuses a
  # .pch made at another level.
  kela_prelude_headers(kela_web_prelude_headers ${prelude_headers_source} ${prebuilt_dir}/kela_headers_web.h
    ${prebuilt_dir}/kela_headers_web.h.pch
    ${KELA_EM_ENV} ${KELA_EMXX} -fexceptions -O1 ${web_pch_options})
  # And the shared part for a unit built against em++'s prelude object, the
  # drawing headers included.
  set(header_depends ${KELA_DRAWING_DIR}/nanovg.h ${KELA_DRAWING_DIR}/nanosvg.h ${KELA_DRAWING_DIR}/nanosvgrast.h)
  kela_prelude_headers(kela_web_prelude_shared ${prelude_shared_source} ${prebuilt_dir}/kela_prelude_web.h
    ${prebuilt_dir}/kela_prelude_web.h.pch
    ${KELA_EM_ENV} ${KELA_EMXX} -fexceptions -O1 -DKELA_PRELUDE_PREBUILT -I${KELA_DRAWING_DIR} ${web_pch_options})
  add_dependencies(kela_web_objects kela_web_prelude_headers kela_web_prelude_shared)
endif()
