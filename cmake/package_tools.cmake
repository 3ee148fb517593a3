# cpack reads this as it starts. Without dpkg-shlibdeps it would quietly make a package that names none of the
# libraries the game loads.
cmake_policy(SET CMP0109 NEW)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is missing, so the package could not name the libraries it needs: "
                      "tools/install_packages package")
endif()
