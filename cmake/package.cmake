# cmake --build build/release --target package makes the Debian packages of what cmake/install.cmake installs:
# foodstands_<version>_<architecture>.deb and foodstands-data_<version>_all.deb, in the build folder.

foreach(tool dpkg-deb dpkg-shlibdeps)
  find_program(tool_path_${tool} ${tool})
  if(NOT tool_path_${tool})
    message(FATAL_ERROR "${tool} is missing, so the package could not be made: tools/install_packages package")
  endif()
endforeach()

# Builds from before left CPack's configuration, which reserves the name of the target.
file(REMOVE "${PROJECT_BINARY_DIR}/CPackConfig.cmake" "${PROJECT_BINARY_DIR}/CPackSourceConfig.cmake")
add_custom_target(
  package
  COMMAND "${PYTHON}" "${PROJECT_SOURCE_DIR}/tools/debian_package" "${PROJECT_BINARY_DIR}" "${FOODSTANDS_VERSION}"
          "${SOURCE_DATE_EPOCH}" "${PACKAGE_CONTACT}" "${FOODSTANDS_HOMEPAGE}"
  COMMENT "Making the Debian packages"
  USES_TERMINAL VERBATIM)
add_dependencies(package foodstands installed_files art)
