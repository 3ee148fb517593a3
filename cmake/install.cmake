# What an installed game holds. games/foodstands finds share/foodstands by its own place, so the installed tree can be
# moved anywhere; the Debian package (cmake/package.cmake) puts it under /usr.

set(FOODSTANDS_HOMEPAGE "https://foodstands.invalid" CACHE STRING "Where the game's page and its screenshots are published")
set(FOODSTANDS_CONTACT "Food Stands <packages@foodstands.invalid>" CACHE STRING "Who answers for the package")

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
  install(FILES "${icon}" DESTINATION share/icons/hicolor/${size}x${size}/apps)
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

compress("${PROJECT_SOURCE_DIR}/app/foodstands.6" foodstands.6)
# A package whose version has no revision of its own keeps its change log as changelog.gz.
string(TIMESTAMP RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(app/changelog.in release-changelog @ONLY)
compress("${PROJECT_BINARY_DIR}/release-changelog" changelog)
configure_file(app/foodstands.metainfo.xml.in com.mirel.foodstands.metainfo.xml @ONLY)
add_custom_target(installed_files ALL DEPENDS ${made_files})

if(TARGET foodstands)
  install(TARGETS foodstands RUNTIME DESTINATION games)
endif()
# The SVG art is drawn into share/foodstands/art; file by file, so that its folders are not left empty.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" content/*)
list(FILTER content_files EXCLUDE REGEX "\\.svg$")
foreach(file IN LISTS content_files)
  cmake_path(GET file PARENT_PATH folder)
  install(FILES "${file}" DESTINATION "share/foodstands/${folder}")
endforeach()
install(DIRECTORY "${PROJECT_BINARY_DIR}/art" DESTINATION share/foodstands)
install(FILES app/foodstands.desktop DESTINATION share/applications)
install(FILES app/foodstands.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES "${PROJECT_BINARY_DIR}/com.mirel.foodstands.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${PROJECT_BINARY_DIR}/foodstands.6.gz" DESTINATION share/man/man6)
install(FILES app/copyright "${PROJECT_BINARY_DIR}/changelog.gz" DESTINATION share/doc/foodstands)
