# Flags of the fuzz build: every library of the front end is instrumented for
# libFuzzer's coverage and checked by AddressSanitizer and UndefinedBehavior-
# Sanitizer; only the fuzz targets link libFuzzer's main. A stage throws its
# catalogue errors as in every build (CatalogueError, see error_handler.h).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "KELA_FUZZ needs clang++ (-DCMAKE_CXX_COMPILER=clang++)")
endif()
set(KELA_SANITIZERS address,undefined)
add_compile_options(-fsanitize=fuzzer-no-link,${KELA_SANITIZERS} -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=${KELA_SANITIZERS})
# The fuzz tests are the only tests of this build directory.
enable_testing()
set(BUILD_TESTING OFF CACHE BOOL "The fuzz build runs only the fuzz tests" FORCE)
