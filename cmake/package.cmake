# cmake --build build/release --target package makes the Debian package of what cmake/install.cmake installs.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME foodstands)
set(CPACK_PACKAGE_CONTACT "${FOODSTANDS_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch game for children of two to six")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FOODSTANDS_HOMEPAGE}")
# Debian wants lines of at most 80 characters here.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "The child runs food stands in a cafe, a forest, a fair, a beach and a circus:\n"
       "fifteen mini-games of feeding, finding and cooking, with a map, coins, a\n"
       "jukebox and a fox chef who speaks English and Russian.\n"
       "\n"
       "Nothing needs to be read, and every game that is played to its end opens the\n"
       "next. At two the child only taps, and from five most games ask for dragging.\n"
       "There are no advertisements and no purchases.")
# The libraries come from dpkg-shlibdeps. It cannot see what is opened by name at run time: the font files, and
# OpenGL, which SDL loads when the window opens.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/package_tools.cmake")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, libgl1")
# Opened for the first web request, which the settings as shipped never make.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libcurl4)

include(CPack)
