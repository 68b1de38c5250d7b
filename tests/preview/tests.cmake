# Tests of the preview server that need CTest properties of their own, which
# the one-test-per-case discovery of tests/unit cannot give: the load test
# runs alone, so that its rates mean something, and the test of the real
# preview port holds that port against every other test that uses it.
if(NOT BUILD_TESTING)
  return()
endif()
find_package(GTest REQUIRED)
set(preview_tests_dir ${CMAKE_CURRENT_LIST_DIR})

add_executable(preview_load_test ${preview_tests_dir}/load_test.cpp)
target_link_libraries(preview_load_test PRIVATE kela_preview)
add_test(NAME preview/load COMMAND preview_load_test)
set_tests_properties(preview/load PROPERTIES LABELS preview RUN_SERIAL TRUE TIMEOUT 180)

add_executable(preview_port_test ${preview_tests_dir}/port_test.cpp
  ${preview_tests_dir}/../unit/preview/preview_client.cpp)
target_include_directories(preview_port_test PRIVATE ${preview_tests_dir}/../unit/preview)
target_link_libraries(preview_port_test PRIVATE kela_preview GTest::gtest_main)
add_test(NAME preview/port6931 COMMAND preview_port_test)
# A preview of the tool left running holds the port outside CTest's lock: the
# test is then reported as skipped, not failed.
set_tests_properties(preview/port6931 PROPERTIES LABELS preview RESOURCE_LOCK port6931 TIMEOUT 60
  SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
