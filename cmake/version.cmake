# The version grows with each commit, and the time of the commit dates everything that the build makes, so that two
# builds of one commit are alike. tools/version knows the commit, from git or from a release tarball.

function(run_version_script result)
  execute_process(COMMAND "${PROJECT_SOURCE_DIR}/tools/version" ${ARGN} OUTPUT_VARIABLE output
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

run_version_script(FOODSTANDS_VERSION)
run_version_script(SOURCE_DATE_EPOCH --date)
# string(TIMESTAMP) reads it from here, and so do the packaging tools.
set(ENV{SOURCE_DATE_EPOCH} "${SOURCE_DATE_EPOCH}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS tools/version tools/commit)

# A commit or a checkout writes to the log of HEAD, which then configures the build anew; not that of a repository
# around the source, which tools/version does not read either.
execute_process(COMMAND git rev-parse --show-toplevel --git-path HEAD --git-path logs/HEAD
                WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE git_files OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET RESULT_VARIABLE no_git)
string(REPLACE "\n" ";" git_files "${git_files}")
list(POP_FRONT git_files top)
file(REAL_PATH "${PROJECT_SOURCE_DIR}" source)
if(NOT no_git AND top STREQUAL source)
  foreach(file IN LISTS git_files)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
    if(EXISTS "${file}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    endif()
  endforeach()
endif()
