# What the tool folder holds for web programs: the page template, the drawing
# layer's headers, and the em++ objects that every web program links (the
# diagnostics module and the drawing layer), so that building a program
# compiles only its own unit.
#
# em++ keeps the cache Debian's emscripten package gives it: that cache comes
# with every system library prebuilt and is frozen, so em++ never builds into
# it, and an EM_CACHE of our own would either be refused (frozen) or cost
# minutes of library builds.

option(KELA_WEB "Build the web objects of the tool folder with em++" ON)

set(KELA_WEB_CONTENT ${KELA_TOOL_DIR}/உள்ளடக்கம்)
set(KELA_WEB_OBJECTS ${KELA_TOOL_DIR}/திரட்டு)
set(KELA_DRAWING_DIR ${CMAKE_SOURCE_DIR}/src/drawing)
set(web_outputs)

# The page template and the drawing headers are plain copies and need no em++.
add_custom_command(OUTPUT ${KELA_WEB_CONTENT}/template.html
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KELA_WEB_CONTENT}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/src/driver/template.html ${KELA_WEB_CONTENT}/template.html
  DEPENDS ${CMAKE_SOURCE_DIR}/src/driver/template.html
  COMMENT "Copying the page template into the tool folder"
  VERBATIM)
list(APPEND web_outputs ${KELA_WEB_CONTENT}/template.html)

# Programs include only the public headers; the layer's inner headers are
# compiled into its object.
set(drawing_headers)
foreach(name nanovg.h nanovg_gl.h nanosvg.h nanosvgrast.h)
  if(EXISTS ${KELA_DRAWING_DIR}/${name})
    list(APPEND drawing_headers ${KELA_DRAWING_DIR}/${name})
  endif()
endforeach()
if(drawing_headers)
  set(copied_headers)
  foreach(header ${drawing_headers})
    get_filename_component(name ${header} NAME)
    list(APPEND copied_headers ${KELA_WEB_CONTENT}/nanovg/${name})
  endforeach()
  add_custom_command(OUTPUT ${copied_headers}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KELA_WEB_CONTENT}/nanovg
    COMMAND ${CMAKE_COMMAND} -E copy ${drawing_headers} ${KELA_WEB_CONTENT}/nanovg/
    DEPENDS ${drawing_headers}
    COMMENT "Copying the drawing headers into the tool folder"
    VERBATIM)
  list(APPEND web_outputs ${copied_headers})
endif()

if(KELA_WEB)
  find_program(KELA_EMXX em++)
  if(NOT KELA_EMXX)
    message(FATAL_ERROR "em++ (emscripten) was not found; the web objects of the tool folder "
                        "need it. Run scripts/setup.sh to install it, or configure with "
                        "-DKELA_WEB=OFF to build without the web target.")
  endif()
  # Debian's em++ loads Node modules (acorn) that only this path holds.
  set(KELA_EM_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

  # Compiles `source` into the object folder. em++ writes under a name of its
  # own, renamed into place once it succeeded: an interrupted build never
  # leaves a half-written object that a later build would take as current.
  function(kela_web_object output source include_dir)
    set(object ${KELA_WEB_OBJECTS}/${output})
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${KELA_WEB_OBJECTS}
      COMMAND ${KELA_EM_ENV} ${KELA_EMXX} -std=c++17 -fexceptions -O2 -I${include_dir}
              -c ${source} -o ${object}.part
      COMMAND ${CMAKE_COMMAND} -E rename ${object}.part ${object}
      DEPENDS ${source} ${ARGN}
      COMMENT "em++: ${output}"
      VERBATIM)
    set(web_outputs ${web_outputs} ${object} PARENT_SCOPE)
  endfunction()

  kela_web_object(error_handler_web.o ${CMAKE_SOURCE_DIR}/src/error_handler.cpp ${CMAKE_SOURCE_DIR}/src
    ${CMAKE_SOURCE_DIR}/src/error_handler.h ${CMAKE_SOURCE_DIR}/src/error_codes.h)

  # The layer is one unit that includes the rest of src/drawing; the glob
  # also makes a new file there (web_unity.cpp itself, at first) reconfigure.
  file(GLOB_RECURSE drawing_files CONFIGURE_DEPENDS ${KELA_DRAWING_DIR}/*.cpp ${KELA_DRAWING_DIR}/*.h)
  if(EXISTS ${KELA_DRAWING_DIR}/web_unity.cpp)
    kela_web_object(nanovg_web.o ${KELA_DRAWING_DIR}/web_unity.cpp ${KELA_DRAWING_DIR} ${drawing_files})
  endif()
endif()

add_custom_target(kela_web_objects ALL DEPENDS ${web_outputs})
add_dependencies(kela kela_web_objects)
