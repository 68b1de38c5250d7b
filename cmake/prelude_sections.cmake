# The runtime prelude's section files, in the order they are joined: by name
# (the number that starts each name first), whichever of src/runtime's common/,
# console/ and web/ holds the file. Two sections with one name would leave
# their order to chance, so that fails the configuration.
function(kela_prelude_sections result)
  file(GLOB sections CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/runtime/common/[0-9][0-9]_*.cpp
    ${CMAKE_SOURCE_DIR}/src/runtime/console/[0-9][0-9]_*.cpp
    ${CMAKE_SOURCE_DIR}/src/runtime/web/[0-9][0-9]_*.cpp)
  set(keyed)
  set(names)
  foreach(section ${sections})
    get_filename_component(name ${section} NAME)
    if(name IN_LIST names)
      message(FATAL_ERROR "Two runtime prelude sections are named ${name}: rename ${section}")
    endif()
    list(APPEND names ${name})
    list(APPEND keyed "${name}|${section}")
  endforeach()
  list(SORT keyed)
  set(ordered)
  foreach(entry ${keyed})
    string(REGEX REPLACE "^[^|]*\\|" "" section "${entry}")
    list(APPEND ordered ${section})
  endforeach()
  set(${result} ${ordered} PARENT_SCOPE)
endfunction()

# The headers that sections inline into the prelude (embed_prelude.cpp): a
# change to one changes the prelude's text.
function(kela_prelude_headers result)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/runtime/web/*.h)
  set(${result} ${headers} PARENT_SCOPE)
endfunction()
