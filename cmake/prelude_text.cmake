# The runtime prelude's text, byte for byte the text the tool carries, and
# its shared part (everything before the program's own values): the
# prelude object and the precompiled shared prelude are made from them.

set(prelude_source ${CMAKE_BINARY_DIR}/prelude/kela_prelude.cpp)
set(prelude_shared_source ${CMAKE_BINARY_DIR}/prelude/kela_prelude.h)
include(${CMAKE_SOURCE_DIR}/cmake/prelude_sections.cmake)
kela_prelude_sections(prelude_sections)
kela_prelude_headers(prelude_headers)
add_custom_command(OUTPUT ${prelude_source} ${prelude_shared_source}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/prelude
  COMMAND kela_embed_prelude --text ${prelude_source} ${prelude_sections}
  COMMAND kela_embed_prelude --shared ${prelude_shared_source} ${prelude_sections}
  DEPENDS kela_embed_prelude ${prelude_sections} ${prelude_headers}
  COMMENT "Writing the runtime prelude's text"
  VERBATIM)
