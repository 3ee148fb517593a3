# Everything here comes from the Debian packages in tools/packages.txt.

find_package(Boost 1.81 CONFIG REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(Threads REQUIRED)
find_package(yaml-cpp CONFIG REQUIRED)

foreach(library SDL2 png SDL2_ttf openal vorbisfile)
  find_library(${library}_LIBRARY ${library} REQUIRED)
  list(APPEND DEVICE_LIBRARIES "${${library}_LIBRARY}")
endforeach()

# Only for the empty window that the bench compares the game with.
find_library(SDL2_image_LIBRARY SDL2_image REQUIRED)

find_program(PYTHON python3 REQUIRED)
