# The runtime prelude's section files, in the order they are joined: by the
# number that starts each name, whichever of src/runtime's common/, console/
# and web/ holds the file. Two sections with one number would leave their
# order to chance, so that fails the configuration.
function(kela_prelude_sections result)
  file(GLOB sections CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/runtime/common/[0-9][0-9]_*.cpp
    ${CMAKE_SOURCE_DIR}/src/runtime/console/[0-9][0-9]_*.cpp
    ${CMAKE_SOURCE_DIR}/src/runtime/web/[0-9][0-9]_*.cpp)
  set(keyed)
  set(numbers)
  foreach(section ${sections})
    get_filename_component(name ${section} NAME)
    string(SUBSTRING ${name} 0 2 number)
    if(number IN_LIST numbers)
      message(FATAL_ERROR "Two runtime prelude sections are numbered ${number}: renumber ${section}")
    endif()
    list(APPEND numbers ${number})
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
