# What an installed game holds, in two parts: the program, and the data that is the same on every architecture.
# games/foodstands finds share/foodstands by its own place, so the installed tree can be moved anywhere; the Debian
# packages (cmake/package.cmake) put it under /usr.

# Each component is shipped as the package at its place in the second list.
set(PACKAGE_COMPONENTS program data)
set(PACKAGE_NAMES foodstands foodstands-data)

set(FOODSTANDS_HOMEPAGE "" CACHE STRING "Where the game's page and its screenshots are published; none when empty")
set(FOODSTANDS_CONTACT "" CACHE STRING "Who answers for the package, as Name <address>; when empty, the committer")

# The packages name who answers for them, and without a contact of its own that is whoever made the commit.
set(PACKAGE_CONTACT "${FOODSTANDS_CONTACT}")
if(NOT PACKAGE_CONTACT)
  run_version_script(PACKAGE_CONTACT --committer)
endif()

find_program(GZIP gzip REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ICON_SIZES 48 64 128 256 512)
set(made_files)
foreach(size IN LISTS ICON_SIZES)
  set(icon "${PROJECT_BINARY_DIR}/icons/${size}x${size}/foodstands.png")
  add_custom_command(
    OUTPUT "${icon}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/icons/${size}x${size}"
    COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --output "${icon}" "${PROJECT_SOURCE_DIR}/app/foodstands.svg"
    DEPENDS app/foodstands.svg
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND made_files "${icon}")
  install(FILES "${icon}" DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT program)
endforeach()

# Debian wants manual pages and change logs compressed, without a name or a time in the header.
function(compress source out)
  add_custom_command(
    OUTPUT "${PROJECT_BINARY_DIR}/${out}.gz"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${PROJECT_BINARY_DIR}/${out}"
    COMMAND "${GZIP}" -9nf "${PROJECT_BINARY_DIR}/${out}"
    DEPENDS "${source}"
    VERBATIM)
  set(made_files ${made_files} "${PROJECT_BINARY_DIR}/${out}.gz" PARENT_SCOPE)
endfunction()

# Dated from the commit (cmake/version.cmake), not from the build. A package whose version has no revision of its own
# keeps its change log as changelog.gz.
string(TIMESTAMP RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP RELEASE_DAY "%Y-%m-%d" UTC)
# The manual page is dated and names its release, from the same placeholders.
configure_file(app/foodstands.6 release-foodstands.6 @ONLY)
compress("${PROJECT_BINARY_DIR}/release-foodstands.6" foodstands.6)
configure_file(app/changelog.in release-changelog @ONLY)
compress("${PROJECT_BINARY_DIR}/release-changelog" changelog)
# The homepage and the screenshots that it publishes are named only when there is one.
set(HOMEPAGE_PARTS "")
if(FOODSTANDS_HOMEPAGE)
  file(READ app/metainfo_homepage.xml.in parts)
  string(STRIP "${parts}" parts)
  string(CONFIGURE "${parts}" HOMEPAGE_PARTS @ONLY)
endif()
configure_file(app/foodstands.metainfo.xml.in com.mirel.foodstands.metainfo.xml @ONLY)
add_custom_target(installed_files ALL DEPENDS ${made_files})

if(TARGET foodstands)
  install(TARGETS foodstands RUNTIME DESTINATION games COMPONENT program)
endif()
install(FILES app/foodstands.desktop DESTINATION share/applications COMPONENT program)
install(FILES app/foodstands.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT program)
install(FILES "${PROJECT_BINARY_DIR}/com.mirel.foodstands.metainfo.xml" DESTINATION share/metainfo COMPONENT program)
install(FILES "${PROJECT_BINARY_DIR}/foodstands.6.gz" DESTINATION share/man/man6 COMPONENT program)

# The sound sources, of which the build makes the sounds, are not read by the game. The SVG art is drawn into
# share/foodstands/art; file by file, so that its folders are not left empty.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" content/*)
set(sound_sources ${content_files})
list(FILTER sound_sources INCLUDE REGEX "^content/sound/")
list(FILTER sound_sources EXCLUDE REGEX "^content/sound/resources/")
list(REMOVE_ITEM content_files ${sound_sources})
list(FILTER content_files EXCLUDE REGEX "\\.svg$")
foreach(file IN LISTS content_files)
  cmake_path(GET file PARENT_PATH folder)
  install(FILES "${file}" DESTINATION "share/foodstands/${folder}" COMPONENT data)
endforeach()
install(DIRECTORY "${PROJECT_BINARY_DIR}/art" DESTINATION share/foodstands COMPONENT data)
# The program compares it with its own, as installing one package without the other may part them. In a build tree
# it lies beside the program.
file(CONFIGURE OUTPUT version CONTENT "@FOODSTANDS_VERSION@\n" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/version" DESTINATION share/foodstands COMPONENT data)

foreach(component package IN ZIP_LISTS PACKAGE_COMPONENTS PACKAGE_NAMES)
  install(FILES app/copyright "${PROJECT_BINARY_DIR}/changelog.gz" DESTINATION share/doc/${package}
          COMPONENT ${component})
  install(FILES app/package/${package}.lintian-overrides DESTINATION share/lintian/overrides RENAME ${package}
          COMPONENT ${component})
endforeach()
