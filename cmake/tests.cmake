# One program for each folder of tests; ctest sees every test in it, so they run side by side.

find_package(GTest CONFIG REQUIRED)
include(GoogleTest)

add_precompiled_header(test_headers HEADERS ${SYSTEM_HEADERS} <gtest/gtest.h> <gmock/gmock.h> USES GTest::gmock)
# It names no floor: a test program links its own, and takes only the helpers that it calls.
add_folder_library(test_support tests/support PRECOMPILED test_headers USES GTest::gmock)

function(add_folder_tests name folder)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  add_program(${name} FOLDER ${folder} PRECOMPILED test_headers USES test_support ${arg_USES})
  if(TARGET ${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 600)
  endif()
endfunction()

# What the packages are made with: the version of every source of a commit, and who answers for them.
add_test(NAME Version COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/version_test")
add_test(NAME DebianPackage COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/debian_package_test")
